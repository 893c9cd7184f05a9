#include "RecordingControl/ChapterRow.hpp"

#include "TolvaCore/UnicodeProperties.hpp"
#include "TolvaCore/UnicodeScalars.hpp"

#include <algorithm>

namespace tolva::RecordingControl {
namespace {

// Blanks are space separators and tabs; line breaks are shown, so they count.
bool isBlank(const std::string& title) {
  const auto scalars = TolvaCore::unicodeScalars(title);
  return std::ranges::all_of(scalars, [](char32_t scalar) {
    return scalar == U'\t' || TolvaCore::generalCategory(scalar) == TolvaCore::GeneralCategory::spaceSeparator;
  });
}

}  // namespace

std::vector<ChapterRow> ChapterRow::rows(const std::vector<TolvaCore::Marker>& markers) {
  struct Start {
    TolvaCore::Ticks tick;
    std::optional<std::string> title;
  };
  std::vector<TolvaCore::Marker> chapters;
  std::ranges::copy_if(markers, std::back_inserter(chapters),
                       [](const auto& marker) { return marker.kind == TolvaCore::Marker::Kind::chapter; });
  std::ranges::stable_sort(chapters, {}, &TolvaCore::Marker::tick);

  std::vector<Start> starts;
  for (const auto& chapter : chapters) starts.push_back({std::max<TolvaCore::Ticks>(chapter.tick, 0), chapter.title});
  if (starts.empty() || starts.front().tick != 0) starts.insert(starts.begin(), Start{0, std::nullopt});

  std::vector<ChapterRow> rows;
  for (std::size_t index = 0; index < starts.size(); ++index) {
    auto& start = starts[index];
    if (start.title && isBlank(*start.title)) start.title.reset();
    rows.push_back({std::int64_t(index) + 1, std::move(start.title), double(start.tick) / 48'000.0,
                    index + 1 == starts.size()});
  }
  return rows;
}

}  // namespace tolva::RecordingControl

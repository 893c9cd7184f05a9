#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tolva::TouchCorrection {

// One selected range of a text field, in UTF-16 code units as text fields
// report positions; an insertion point is an empty range.
struct SelectedRange {
  std::int64_t start = 0;
  std::int64_t end = 0;
  bool operator==(const SelectedRange&) const = default;
};

// Where a part is split at the text cursor: the user-perceived characters
// of `text` (as the field holds it, ends included) before the start of the
// one selected range. None without a selection, with several ranges, with a
// position past the text's end (left from an earlier text), or when either
// side would be empty.
std::optional<std::int64_t> splitOffset(std::string_view text, const std::optional<std::vector<SelectedRange>>& selection);

}  // namespace tolva::TouchCorrection

#include "TouchReview/Navigators.hpp"

#include "ReviewUI/ReviewStrings.hpp"
#include "TolvaCore/TextTable.hpp"

namespace tolva::TouchReview {

using ReviewUI::localized;
using ReviewUI::localizedNumber;

NavigatorRow checkNavigator(const ReviewUI::CheckQueue& queue, bool isVerified, bool isReading,
                            std::optional<double> cursor, bool showsApproval) {
  if (isReading)
    return {localized("Transcript checked and approved"), "checkmark.seal.fill",
            localized(showsApproval ? "Make corrections" : "Edit again"), NavigatorRow::Onward::correct};
  if (const auto place = queue.ordinal(cursor.value_or(0), !cursor)) {
    const auto status = TolvaCore::withNumber(TolvaCore::withNumber(localized("Part to check %lld of %lld"), *place),
                                              static_cast<long long>(queue.entries.size()));
    return {status, std::nullopt, localized("Next part"), NavigatorRow::Onward::nextPart};
  }
  if (isVerified) return {localized("Nothing left to check"), std::nullopt, localized("Done"), NavigatorRow::Onward::done};
  return {localized("Nothing left to check"), std::nullopt, std::nullopt, NavigatorRow::Onward::none};
}

NavigatorRow chapterNavigator(const ReviewUI::ReviewTranscript& transcript, double seconds) {
  const auto count = static_cast<long long>(transcript.chapters().size());
  std::string status;
  if (const auto number = transcript.chapterNumber(seconds)) {
    status = TolvaCore::withNumber(TolvaCore::withNumber(localized("Chapter %lld of %lld"), *number), count);
  } else {
    status = localizedNumber("%lld chapters", count);
  }
  return {status, std::nullopt, localized("Next chapter"), NavigatorRow::Onward::nextChapter};
}

}  // namespace tolva::TouchReview

#include "SessionReview/ReviewContent.hpp"

#include "Records/Edits/EditOverlay.hpp"
#include "Records/RecordsStore.hpp"
#include "ReviewUI/ReviewTranscriptBuilder.hpp"
#include "SessionReview/EditMapping.hpp"

namespace tolva::SessionReview {

std::optional<ReviewContent> ReviewContent::load(const TolvaCore::Uuid& sessionID, Records::RecordsStore& records) {
  auto session = records.session(sessionID);
  if (!session) return std::nullopt;
  auto machine = records.machineTranscript(sessionID);
  if (!machine) return std::nullopt;
  auto history = records.edits(sessionID);

  auto stored = Records::EditOverlay::apply(*machine, history);
  const auto edits = EditMapping::transcriptEdits(history, *machine, session->verifiedAt);
  const auto title = session->title.empty() ? std::nullopt : std::optional(session->title);
  // A word recognised with a probability below one half is shown as uncertain.
  auto transcript = ReviewUI::ReviewTranscriptBuilder::build(*machine, EditMapping::speakerInfos(*session), edits,
                                                             session->mode, title, session->date,
                                                             session->durationSeconds, 0.5f);
  return ReviewContent{std::move(*session), std::move(*machine), std::move(history), std::move(stored),
                       std::move(transcript)};
}

}  // namespace tolva::SessionReview

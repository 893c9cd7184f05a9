#pragma once
#include "Records/Edits/ReviewedTranscript.hpp"
#include "Records/Edits/TranscriptEdit.hpp"
#include "Records/Session.hpp"
#include "ReviewUI/ReviewTranscript.hpp"
#include "TolvaCore/MachineTranscript.hpp"

#include <optional>
#include <vector>

namespace tolva::Records {
class RecordsStore;
}

namespace tolva::SessionReview {

// Everything the review of one session rests on, read in one go; all five
// fields describe the same moment of the edit log, and `stored` and
// `transcript` are derived from `machine` and `history`, never edited alone.
struct ReviewContent {
  Records::Session session;
  TolvaCore::MachineTranscript machine;
  std::vector<Records::TranscriptEdit> history;  // in sequence order, reverts included
  Records::ReviewedTranscript stored;
  ReviewUI::ReviewTranscript transcript;

  bool operator==(const ReviewContent&) const = default;

  // None when the session or its machine transcript does not exist. The
  // store's errors pass through unchanged. Blocks on three separate reads
  // of the store: call it off the main thread.
  static std::optional<ReviewContent> load(const TolvaCore::Uuid& sessionID, Records::RecordsStore& records);
};

}  // namespace tolva::SessionReview

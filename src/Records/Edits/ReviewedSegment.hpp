#pragma once
#include "TolvaCore/RecognizedWord.hpp"
#include "TolvaCore/SampleRange.hpp"
#include "TolvaCore/SegmentFlag.hpp"
#include "TolvaCore/SpeakerID.hpp"
#include "TolvaCore/Uuid.hpp"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tolva::Records {

// A segment of the transcript as the reviewer's edits leave it.
struct ReviewedSegment {
  TolvaCore::Uuid id;  // the machine segment's, or the new id of a split's second half
  std::optional<TolvaCore::SpeakerID> speaker;
  TolvaCore::SampleRange range;
  std::string text;
  std::vector<TolvaCore::RecognizedWord> words;  // text edits leave them as recognised
  std::set<TolvaCore::SegmentFlag> flags;
  bool isVerified = false;
  bool isTextEdited = false;
  bool isSpeakerEdited = false;
  std::vector<TolvaCore::Uuid> machineSegmentIDs;  // in order
  std::vector<TolvaCore::Uuid> editIDs;            // in the order applied

  bool needsReview() const { return !flags.empty() && !isVerified; }
  bool operator==(const ReviewedSegment&) const = default;
};

}  // namespace tolva::Records

#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/RecognizedWord.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"
#include "TolvaCore/SampleRange.hpp"
#include "TolvaCore/SegmentFlag.hpp"
#include "TolvaCore/SpeakerID.hpp"
#include "TolvaCore/Uuid.hpp"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tolva::TolvaCore {

// One speaker turn of recognised words; edits refer to it by `id`.
struct TranscriptSegment {
  Uuid id;
  std::optional<SpeakerID> speaker;  // none when no speaker is assigned
  SampleRange range;
  std::vector<RecognizedWord> words;
  std::set<SegmentFlag> flags;
  std::optional<RecordingTrackRole> track;  // none when not tied to a track

  // The word texts joined with nothing between them (spacing comes from the
  // words themselves), with spaces (Zs) and tabs removed from both ends;
  // line breaks stay.
  std::string text() const;
  bool isFlagged() const { return !flags.empty(); }

  bool operator==(const TranscriptSegment&) const = default;

  // "speaker" and "track" left out when absent, optional when read (null
  // reads as absent); "flags" an array of raw texts in no fixed order.
  Json toJson() const;
  static TranscriptSegment fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore

#pragma once
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Json.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/TranscriptItem.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace tolva::TolvaCore {

// What a transcription job hands over for review. Its builder puts the items
// in ascending order of their start, a pause before a marker before a
// segment at the same start; a pause never covers an empty stretch.
struct MachineTranscript {
  std::vector<TranscriptItem> items;
  LanguageCode language;
  std::string modelID;  // the recognition model that produced the words
  std::int64_t speakerCount = 0;
  Date createdAt;

  // The segments among the items, in item order.
  std::vector<TranscriptSegment> segments() const;

  bool operator==(const MachineTranscript&) const = default;

  // All five keys required; one item that fails to read fails the whole.
  Json toJson() const;
  static MachineTranscript fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore

#include "TolvaCore/MachineTranscript.hpp"

namespace tolva::TolvaCore {

std::vector<TranscriptSegment> MachineTranscript::segments() const {
  std::vector<TranscriptSegment> found;
  for (const auto& item : items)
    if (const auto* segment = item.segment()) found.push_back(*segment);
  return found;
}

Json MachineTranscript::toJson() const {
  Json json = Json::object();
  put(json, "items", items);
  put(json, "language", language);
  put(json, "modelID", modelID);
  put(json, "speakerCount", speakerCount);
  put(json, "createdAt", createdAt);
  return json;
}

MachineTranscript MachineTranscript::fromJson(const Json& json) {
  MachineTranscript transcript;
  transcript.items = required<std::vector<TranscriptItem>>(json, "items");
  transcript.language = required<LanguageCode>(json, "language");
  transcript.modelID = required<std::string>(json, "modelID");
  transcript.speakerCount = required<std::int64_t>(json, "speakerCount");
  transcript.createdAt = required<Date>(json, "createdAt");
  return transcript;
}

}  // namespace tolva::TolvaCore

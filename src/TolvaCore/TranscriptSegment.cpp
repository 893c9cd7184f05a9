#include "TolvaCore/TranscriptSegment.hpp"

#include "TolvaCore/TextTrimming.hpp"

namespace tolva::TolvaCore {

std::string TranscriptSegment::text() const {
  std::string joined;
  for (const auto& word : words) joined += word.text;
  return std::string(trimmingWhitespace(joined));
}

Json TranscriptSegment::toJson() const {
  Json json = Json::object();
  put(json, "id", id);
  putOptional(json, "speaker", speaker);
  put(json, "range", range);
  put(json, "words", words);
  put(json, "flags", flags);
  putOptional(json, "track", track);
  return json;
}

TranscriptSegment TranscriptSegment::fromJson(const Json& json) {
  TranscriptSegment segment;
  segment.id = required<Uuid>(json, "id");
  segment.speaker = optional<SpeakerID>(json, "speaker");
  segment.range = required<SampleRange>(json, "range");
  segment.words = required<std::vector<RecognizedWord>>(json, "words");
  segment.flags = required<std::set<SegmentFlag>>(json, "flags");
  segment.track = optional<RecordingTrackRole>(json, "track");
  return segment;
}

}  // namespace tolva::TolvaCore

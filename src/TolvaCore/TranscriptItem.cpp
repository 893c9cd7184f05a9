#include "TolvaCore/TranscriptItem.hpp"

namespace tolva::TolvaCore {

Ticks TranscriptItem::start() const {
  if (const auto* s = segment()) return s->range.start;
  if (const auto* p = pause()) return p->startSample;
  return std::get<Marker>(value).tick;
}

Json TranscriptItem::toJson() const {
  if (const auto* s = segment()) return taggedCase("segment", {s->toJson()});
  if (const auto* p = pause()) return taggedCase("pause", {p->toJson()});
  return taggedCase("marker", {std::get<Marker>(value).toJson()});
}

TranscriptItem TranscriptItem::fromJson(const Json& json) {
  const auto name = readTaggedCase(json, {"segment", "pause", "marker"});
  const Json& payload = requireKey(taggedPayload(json, name), "_0");
  if (name == "segment") return {TranscriptSegment::fromJson(payload)};
  if (name == "pause") return {SkippedSilence::fromJson(payload)};
  return {Marker::fromJson(payload)};
}

}  // namespace tolva::TolvaCore

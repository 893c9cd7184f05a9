#include "Records/SoundPart.hpp"

namespace tolva::Records {

using TolvaCore::Json;

Json SoundPart::toJson() const {
  Json json = Json::object();
  TolvaCore::put(json, "index", index);
  TolvaCore::put(json, "fileName", fileName);
  TolvaCore::put(json, "startTick", startTick);
  TolvaCore::put(json, "byteCount", byteCount);
  TolvaCore::put(json, "digest", digest);
  return json;
}

SoundPart SoundPart::fromJson(const Json& json) {
  return {TolvaCore::required<std::int64_t>(json, "index"), TolvaCore::required<std::string>(json, "fileName"),
          TolvaCore::required<std::int64_t>(json, "startTick"), TolvaCore::required<std::int64_t>(json, "byteCount"),
          TolvaCore::required<Bytes>(json, "digest")};
}

}  // namespace tolva::Records

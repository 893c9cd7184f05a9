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
  SoundPart part{TolvaCore::required<std::int64_t>(json, "index"), TolvaCore::required<std::string>(json, "fileName"),
                 TolvaCore::required<std::int64_t>(json, "startTick"),
                 TolvaCore::required<std::int64_t>(json, "byteCount"), TolvaCore::required<Bytes>(json, "digest")};
  // Any other length could never match an arriving part's SHA-256.
  if (part.digest.size() != sha256Size)
    throw TolvaCore::DecodingError(TolvaCore::DecodingError::Kind::dataCorrupted,
                                   "A sound part's digest must be 32 bytes.");
  return part;
}

}  // namespace tolva::Records

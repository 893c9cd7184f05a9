#pragma once
#include "Records/SoundPart.hpp"

namespace tolva::Records {

// One sound part as a Recording record lists it; the sound itself travels apart.
struct SoundPartPayload {
  SoundPart part;
  bool uploaded = false;  // already stored in the cloud

  TolvaCore::Json toJson() const {
    TolvaCore::Json json = TolvaCore::Json::object();
    TolvaCore::put(json, "part", part);
    TolvaCore::put(json, "uploaded", uploaded);
    return json;
  }
  static SoundPartPayload fromJson(const TolvaCore::Json& json) {
    return {TolvaCore::required<SoundPart>(json, "part"), TolvaCore::required<bool>(json, "uploaded")};
  }
};

}  // namespace tolva::Records

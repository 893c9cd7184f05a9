#pragma once
#include "Records/RecordsError.hpp"
#include "TolvaCore/Json.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"

#include <cstdint>

namespace tolva::Records {

// A per-track result with the track it belongs to, as stored since version 2.
template <class Value>
struct TrackPayload {
  static constexpr std::int64_t currentVersion = 2;

  std::int64_t payloadVersion = currentVersion;
  TolvaCore::RecordingTrackRole track = TolvaCore::RecordingTrackRole::system;
  Value value;

  bool operator==(const TrackPayload&) const = default;

  // {"payloadVersion", "track", "value"}, all three required.
  TolvaCore::Json toJson() const {
    TolvaCore::Json json = TolvaCore::Json::object();
    TolvaCore::put(json, "payloadVersion", payloadVersion);
    TolvaCore::put(json, "track", track);
    TolvaCore::put(json, "value", value);
    return json;
  }
  static TrackPayload fromJson(const TolvaCore::Json& json) {
    return {TolvaCore::required<std::int64_t>(json, "payloadVersion"),
            TolvaCore::required<TolvaCore::RecordingTrackRole>(json, "track"),
            TolvaCore::required<Value>(json, "value")};
  }
};

}  // namespace tolva::Records

#pragma once
#include "Records/SessionDetails.hpp"
#include "Records/SyncPayloads/SoundPartPayload.hpp"
#include "TolvaCore/Json.hpp"

#include <optional>
#include <vector>

namespace tolva::Records {

// The content of a Recording record: one session without its job stage,
// which is where this device's own work stands.
struct RecordingSyncPayload {
  TolvaCore::Uuid id;
  TolvaCore::Uuid folderID;
  TolvaCore::Date startedAt;
  std::string mode;  // the RecordingMode's raw text; read as any text
  double duration = 0;
  std::optional<TolvaCore::Date> verifiedAt;
  std::optional<TolvaCore::Date> audioDestroyedAt;
  TolvaCore::Date createdAt;
  Bytes wrappedKey;  // the session key under its folder's key, as stored
  SessionDetails details;
  std::optional<Bytes> manifest;  // the opened manifest artifact, carried as it is
  std::optional<TolvaCore::Uuid> originDevice;
  std::optional<std::vector<SoundPartPayload>> sound;  // in part order; left out rather than empty
  TolvaCore::Date modifiedAt;
  TolvaCore::Uuid modifiedBy;

  TolvaCore::Json toJson() const {
    using namespace TolvaCore;
    Json json = Json::object();
    put(json, "id", id);
    put(json, "folderID", folderID);
    put(json, "startedAt", startedAt);
    put(json, "mode", mode);
    put(json, "duration", duration);
    putOptional(json, "verifiedAt", verifiedAt);
    putOptional(json, "audioDestroyedAt", audioDestroyedAt);
    put(json, "createdAt", createdAt);
    put(json, "wrappedKey", wrappedKey);
    put(json, "details", details);
    putOptional(json, "manifest", manifest);
    putOptional(json, "originDevice", originDevice);
    putOptional(json, "sound", sound);
    put(json, "modifiedAt", modifiedAt);
    put(json, "modifiedBy", modifiedBy);
    return json;
  }
  static RecordingSyncPayload fromJson(const TolvaCore::Json& json) {
    using namespace TolvaCore;
    return {required<Uuid>(json, "id"),
            required<Uuid>(json, "folderID"),
            required<Date>(json, "startedAt"),
            required<std::string>(json, "mode"),
            required<double>(json, "duration"),
            optional<Date>(json, "verifiedAt"),
            optional<Date>(json, "audioDestroyedAt"),
            required<Date>(json, "createdAt"),
            required<Bytes>(json, "wrappedKey"),
            required<SessionDetails>(json, "details"),
            optional<Bytes>(json, "manifest"),
            optional<Uuid>(json, "originDevice"),
            optional<std::vector<SoundPartPayload>>(json, "sound"),
            required<Date>(json, "modifiedAt"),
            required<Uuid>(json, "modifiedBy")};
  }
};

}  // namespace tolva::Records

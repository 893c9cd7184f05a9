#pragma once
#include "Records/SqlValue.hpp"
#include "TolvaCore/Json.hpp"

#include <optional>

namespace tolva::Records {

// The content of a Transcript record: a session's machine transcript and
// quality report, the opened artifact bytes carried as they are.
struct TranscriptSyncPayload {
  TolvaCore::Uuid sessionID;
  Bytes transcript;
  std::optional<Bytes> quality;
  TolvaCore::Date modifiedAt;
  TolvaCore::Uuid modifiedBy;

  TolvaCore::Json toJson() const {
    using namespace TolvaCore;
    Json json = Json::object();
    put(json, "sessionID", sessionID);
    put(json, "transcript", transcript);
    putOptional(json, "quality", quality);
    put(json, "modifiedAt", modifiedAt);
    put(json, "modifiedBy", modifiedBy);
    return json;
  }
  static TranscriptSyncPayload fromJson(const TolvaCore::Json& json) {
    using namespace TolvaCore;
    return {required<Uuid>(json, "sessionID"), required<Bytes>(json, "transcript"), optional<Bytes>(json, "quality"),
            required<Date>(json, "modifiedAt"), required<Uuid>(json, "modifiedBy")};
  }
};

}  // namespace tolva::Records

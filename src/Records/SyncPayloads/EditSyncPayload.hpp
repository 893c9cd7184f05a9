#pragma once
#include "Records/Edits/TranscriptEdit.hpp"
#include "TolvaCore/Json.hpp"

#include <optional>
#include <string>

namespace tolva::Records {

// The content of an Edit record: the edit in its own stored form, with its
// place in the merged history and its author in place of change stamps.
struct EditSyncPayload {
  TolvaCore::Uuid sessionID;
  TranscriptEdit edit;
  TolvaCore::Date at;  // place in the session's merged edit history
  TolvaCore::Uuid device;
  std::optional<std::string> seen;  // what the author had seen of each device

  TolvaCore::Json toJson() const {
    using namespace TolvaCore;
    Json json = Json::object();
    put(json, "sessionID", sessionID);
    put(json, "edit", edit);
    put(json, "at", at);
    put(json, "device", device);
    putOptional(json, "seen", seen);
    return json;
  }
  static EditSyncPayload fromJson(const TolvaCore::Json& json) {
    using namespace TolvaCore;
    return {required<Uuid>(json, "sessionID"), required<TranscriptEdit>(json, "edit"), required<Date>(json, "at"),
            required<Uuid>(json, "device"), optional<std::string>(json, "seen")};
  }
};

}  // namespace tolva::Records

#pragma once
#include "TolvaCore/Json.hpp"

#include <optional>
#include <string>

namespace tolva::Records {

// The content of an Edit record. The edit travels in its own stored JSON
// form, which the edit log reads; this record only requires it to be an object.
struct EditSyncPayload {
  TolvaCore::Uuid sessionID;
  TolvaCore::Json edit = TolvaCore::Json::object();
  TolvaCore::Date at;  // place in the session's merged edit history
  TolvaCore::Uuid device;
  std::optional<std::string> seen;  // what the author had seen of each device

  TolvaCore::Json toJson() const {
    using namespace TolvaCore;
    Json json = Json::object();
    put(json, "sessionID", sessionID);
    json["edit"] = edit;
    put(json, "at", at);
    put(json, "device", device);
    putOptional(json, "seen", seen);
    return json;
  }
  static EditSyncPayload fromJson(const TolvaCore::Json& json) {
    using namespace TolvaCore;
    const Json& edit = requireKey(json, "edit");
    if (!edit.is_object()) throwTypeMismatch("Dictionary", edit);
    return {required<Uuid>(json, "sessionID"), edit, required<Date>(json, "at"), required<Uuid>(json, "device"),
            optional<std::string>(json, "seen")};
  }
};

}  // namespace tolva::Records

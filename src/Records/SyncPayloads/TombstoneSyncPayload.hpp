#pragma once
#include "TolvaCore/Json.hpp"

#include <string>

namespace tolva::Records {

// The content of a Tombstone record: the deletion of a folder or a session.
struct TombstoneSyncPayload {
  TolvaCore::Uuid id;
  std::string kind;  // "folder" or "recording", as the tombstone row stores it
  TolvaCore::Date deletedAt;

  TolvaCore::Json toJson() const {
    using namespace TolvaCore;
    Json json = Json::object();
    put(json, "id", id);
    put(json, "kind", kind);
    put(json, "deletedAt", deletedAt);
    return json;
  }
  static TombstoneSyncPayload fromJson(const TolvaCore::Json& json) {
    using namespace TolvaCore;
    return {required<Uuid>(json, "id"), required<std::string>(json, "kind"), required<Date>(json, "deletedAt")};
  }
};

}  // namespace tolva::Records

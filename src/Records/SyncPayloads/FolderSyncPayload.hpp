#pragma once
#include "Records/FolderDetails.hpp"
#include "TolvaCore/Json.hpp"

namespace tolva::Records {

// The content of a Folder record.
struct FolderSyncPayload {
  TolvaCore::Uuid id;
  std::string kind;  // the FolderKind's raw text; read as any text
  TolvaCore::Date createdAt;
  Bytes libraryWrappedKey;  // the folder key wrapped under the library key
  FolderDetails details;
  TolvaCore::Date modifiedAt;
  TolvaCore::Uuid modifiedBy;

  TolvaCore::Json toJson() const {
    TolvaCore::Json json = TolvaCore::Json::object();
    TolvaCore::put(json, "id", id);
    TolvaCore::put(json, "kind", kind);
    TolvaCore::put(json, "createdAt", createdAt);
    TolvaCore::put(json, "libraryWrappedKey", libraryWrappedKey);
    TolvaCore::put(json, "details", details);
    TolvaCore::put(json, "modifiedAt", modifiedAt);
    TolvaCore::put(json, "modifiedBy", modifiedBy);
    return json;
  }
  static FolderSyncPayload fromJson(const TolvaCore::Json& json) {
    using namespace TolvaCore;
    return {required<Uuid>(json, "id"),          required<std::string>(json, "kind"),
            required<Date>(json, "createdAt"),   required<Bytes>(json, "libraryWrappedKey"),
            required<FolderDetails>(json, "details"), required<Date>(json, "modifiedAt"),
            required<Uuid>(json, "modifiedBy")};
  }
};

}  // namespace tolva::Records

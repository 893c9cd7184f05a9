#pragma once
#include "Records/Folder.hpp"
#include "TolvaCore/Json.hpp"

namespace tolva::Records {

// The sealed part of a folder: its six detail fields. Also carried whole by
// the synced folder record.
struct FolderDetails {
  std::string displayCode;
  std::string name;
  TolvaCore::LanguageCode defaultLanguage;
  RetentionSettings retention;
  std::string notes;
  std::optional<TolvaCore::SessionType> sessionType;

  static FolderDetails of(const Folder& folder);

  // All keys required but "sessionType".
  TolvaCore::Json toJson() const;
  static FolderDetails fromJson(const TolvaCore::Json& json);
};

}  // namespace tolva::Records

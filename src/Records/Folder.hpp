#pragma once
#include "Records/RetentionSettings.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/FolderKind.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/SessionType.hpp"
#include "TolvaCore/Uuid.hpp"

#include <optional>
#include <string>

namespace tolva::Records {

// One library folder (a patient, group, course or general folder). `id`,
// `kind` and `createdAt` live in plain columns; the rest only in the sealed
// details (FolderDetails).
struct Folder {
  TolvaCore::Uuid id;
  TolvaCore::FolderKind kind = TolvaCore::FolderKind::general;
  std::string displayCode;
  std::string name;
  TolvaCore::LanguageCode defaultLanguage;
  RetentionSettings retention;
  std::optional<TolvaCore::SessionType> sessionType;
  std::string notes;
  TolvaCore::Date createdAt;

  bool operator==(const Folder&) const = default;
};

}  // namespace tolva::Records

#pragma once
#include "TolvaCore/Date.hpp"
#include "TolvaCore/FolderKind.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/RecordingMode.hpp"
#include "TolvaCore/SessionType.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tolva::AppModel {

// A folder as the recording and import screens name it: the stored name,
// not the shown one.
struct FolderRef {
  TolvaCore::Uuid id;
  TolvaCore::FolderKind kind = TolvaCore::FolderKind::general;
  std::string name;
  std::string displayCode;
  bool operator==(const FolderRef&) const = default;
};

// What the import screen chose for a file.
struct ImportRequest {
  FolderRef folder;
  TolvaCore::Date date;
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::session;
  std::optional<TolvaCore::SessionType> sessionType;
  std::optional<TolvaCore::LanguageCode> language;  // none: the folder's, else the settings'
  bool isClinicalMaterial = false;
  std::optional<std::int64_t> declaredParticipants;
  bool operator==(const ImportRequest&) const = default;
};

}  // namespace tolva::AppModel

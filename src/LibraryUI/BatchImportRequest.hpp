#pragma once
#include "TolvaCore/Date.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/RecordingMode.hpp"
#include "TolvaCore/SessionType.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tolva::LibraryUI {

// One file to import as a new recording, as a confirmed batch hands it over.
struct BatchImportRequest {
  std::filesystem::path fileURL;
  std::optional<std::string> name;  // the title; none when not named after the file
  TolvaCore::Date date;
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::conversation;
  std::optional<std::int64_t> declaredSpeakers;
  TolvaCore::LanguageCode language;
  TolvaCore::Uuid folderID;
  std::optional<TolvaCore::SessionType> sessionType;  // sessions only
  bool isClinicalMaterial = false;

  bool operator==(const BatchImportRequest&) const = default;
};

}  // namespace tolva::LibraryUI

#pragma once
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/RecordingMode.hpp"
#include "TolvaCore/SessionType.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tolva::RecordingControl {

// What a recording is for; the active recording's identity is its `id`.
struct RecordingPlan {
  TolvaCore::Uuid id;
  TolvaCore::Uuid folderID;
  std::string folderName;
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::session;
  std::optional<TolvaCore::SessionType> sessionType;
  TolvaCore::LanguageCode language;
  bool isClinicalMaterial = false;
  std::optional<std::int64_t> declaredParticipants;
  std::string title;

  bool operator==(const RecordingPlan&) const = default;
};

}  // namespace tolva::RecordingControl

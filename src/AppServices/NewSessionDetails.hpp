#pragma once
#include "TolvaCore/Date.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/RecordingMode.hpp"
#include "TolvaCore/SessionType.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tolva::AppServices {

// What the caller decides about a new session.
struct NewSessionDetails {
  TolvaCore::Uuid folderID;
  TolvaCore::Date date;  // when the session took place
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::session;
  std::optional<TolvaCore::SessionType> sessionType;
  TolvaCore::LanguageCode language;
  std::string title;
  bool isClinicalMaterial = false;
  std::optional<std::int64_t> declaredParticipants;

  bool operator==(const NewSessionDetails&) const = default;
};

}  // namespace tolva::AppServices

#pragma once
#include "Records/SpeakerLabel.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/JobStage.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/RecordingMode.hpp"
#include "TolvaCore/SessionType.hpp"
#include "TolvaCore/SpeakerID.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tolva::Records {

// One recorded session. Identity, folder, dates, mode, stage and duration
// live in plain columns; the rest only in the sealed details (SessionDetails).
struct Session {
  TolvaCore::Uuid id;
  TolvaCore::Uuid folderID;
  TolvaCore::Date date;  // when the recording started
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::session;
  std::optional<TolvaCore::SessionType> sessionType;
  TolvaCore::LanguageCode language;
  std::string title;
  std::map<TolvaCore::SpeakerID, SpeakerLabel> speakers;
  bool isClinicalMaterial = false;
  std::optional<std::int64_t> declaredParticipants;
  std::int64_t failedAttempts = 0;
  TolvaCore::JobStage stage = TolvaCore::JobStage::recorded;
  double durationSeconds = 0;
  std::optional<TolvaCore::Date> verifiedAt;
  std::optional<TolvaCore::Date> audioDestroyedAt;
  TolvaCore::Date createdAt;

  bool operator==(const Session&) const = default;
};

}  // namespace tolva::Records

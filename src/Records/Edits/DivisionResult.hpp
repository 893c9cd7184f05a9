#pragma once
#include "TolvaCore/Diarization.hpp"
#include "TolvaCore/MachineTranscript.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"
#include "TolvaCore/SpeakerID.hpp"
#include "TolvaCore/SpeakerRole.hpp"
#include "TolvaCore/TriageReport.hpp"

#include <map>
#include <optional>

namespace tolva::Records {

// What a finished speaker division job hands to the store; never stored as such.
struct DivisionResult {
  std::optional<TolvaCore::RecordingTrackRole> track;  // none for a single-track recording
  std::optional<TolvaCore::TriageReport> triage;
  std::optional<TolvaCore::Diarization> diarization;
  std::map<TolvaCore::SpeakerID, TolvaCore::SpeakerRole> roles;
  TolvaCore::MachineTranscript transcript;
};

}  // namespace tolva::Records

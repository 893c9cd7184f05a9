#pragma once
#include "LanguagePacks/LanguagePack.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/PCMSource.hpp"
#include "TolvaCore/RecordingManifest.hpp"
#include "TolvaCore/RecordingMode.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"
#include "TolvaCore/SessionType.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolva::JobEngine {

// What to transcribe and how. The sound sources are shared with the caller
// and read from the job's executor, so they must be safe to read from
// another thread than the one that made them.
struct JobRequest {
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::conversation;
  std::optional<TolvaCore::SessionType> sessionType;
  std::optional<std::int64_t> declaredParticipants;
  TolvaCore::LanguageCode language;  // also the transcript's language
  LanguagePacks::LanguagePack pack;  // recognition starts from its decoding options
  TolvaCore::RecordingManifest manifest;
  // The recorded sound of a one-track recording, at its recorded rate.
  std::shared_ptr<TolvaCore::PCMSource> master;
  // The recorded sound of each track of a two-track recording; empty for one track.
  std::map<TolvaCore::RecordingTrackRole, std::shared_ptr<TolvaCore::PCMSource>> trackMasters;
  // The 16 kHz working copy of the only track or the system track, normally
  // "working.caf" in a folder of the job's own under the scratch folder.
  std::filesystem::path workingCopyURL;
  std::optional<std::string> prompt;  // given to every chunk
  bool chainsPreviousText = false;    // each chunk's prompt also carries the chunk before
  std::vector<std::string> terms;     // recognition is biased towards them
  // Whether neighbouring chunks share sound around a cut in an energy valley.
  bool sharesAudioAtSpeechCuts = false;

  // The working copy of the track with `role`: for the microphone track of a
  // recording of more than one track, the request's file with "microphone"
  // put before its extension ("working.caf" gives "working.microphone.caf"
  // in the same folder); the request's own file for every other track.
  std::filesystem::path workingCopyURLFor(std::optional<TolvaCore::RecordingTrackRole> role) const;
};

}  // namespace tolva::JobEngine

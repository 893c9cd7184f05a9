#pragma once
// How each recording mode is transcribed and shown, fixed per mode: the
// transcription job, the recording screens and the review screens read it.
// Pure values and functions; safe from any thread.
#include "Modes/PlacementAdvice.hpp"
#include "Modes/SpeakerLabeling.hpp"
#include "TolvaCore/FolderKind.hpp"
#include "TolvaCore/Marker.hpp"
#include "TolvaCore/RecordingMode.hpp"
#include "TolvaCore/SessionType.hpp"
#include "TolvaCore/SpeakerCountHint.hpp"
#include "TolvaCore/TranscriptLayout.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolva::Modes {

struct ModePolicy {
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::conversation;
  TolvaCore::FolderKind folderKind = TolvaCore::FolderKind::general;
  SpeakerLabeling labeling = SpeakerLabeling::numbered;
  bool matchesOwner = false;        // the owner's voice is looked for among the speakers
  bool usesPerSpeakerGain = false;  // conditioning sets gain per speaker
  bool reducesToTwoGroups = false;  // speakers become the dominant one and everyone else
  TolvaCore::TranscriptLayout layout = TolvaCore::TranscriptLayout::speakerTurns;
  PlacementAdvice placement = PlacementAdvice::centreOfTable;
  std::vector<TolvaCore::Marker::Kind> markerKinds;  // offered while recording, in order

  // The fixed policy of a mode.
  static ModePolicy of(TolvaCore::RecordingMode mode);

  // False only for a conversation with exactly one declared participant.
  bool separatesSpeakers(std::optional<std::int64_t> declaredParticipants) const;

  // What the speaker separator is told for a recording of one track.
  TolvaCore::SpeakerCountHint speakerCountHint(std::optional<TolvaCore::SessionType> sessionType,
                                               std::optional<std::int64_t> declaredParticipants) const;
  // The same for a recording of two tracks (microphone and other
  // applications' sound). A hint of exactly one needs no separation.
  TolvaCore::SpeakerCountHint twoTrackSpeakerCountHint(std::optional<TolvaCore::SessionType> sessionType,
                                                       std::optional<std::int64_t> declaredParticipants) const;

  bool operator==(const ModePolicy&) const = default;
};

}  // namespace tolva::Modes

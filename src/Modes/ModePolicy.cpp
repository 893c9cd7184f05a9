#include "Modes/ModePolicy.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tolva::Modes {

using TolvaCore::RecordingMode;
using TolvaCore::SessionType;
using TolvaCore::SpeakerCountHint;

namespace {

// The declared count comes from stored, synced data: a huge number must
// give a huge hint, not overflow.
std::int64_t plusTwo(std::int64_t count) {
  return count > std::numeric_limits<std::int64_t>::max() - 2 ? std::numeric_limits<std::int64_t>::max() : count + 2;
}

// A meeting of d: between(max(d, floor) − 2, d + 2).
SpeakerCountHint meetingHint(std::int64_t declared, std::int64_t floor) {
  return SpeakerCountHint::between(std::max(declared, floor) - 2, plusTwo(declared));
}

}  // namespace

ModePolicy ModePolicy::of(RecordingMode mode) {
  using TolvaCore::FolderKind;
  using TolvaCore::TranscriptLayout;
  using Kind = TolvaCore::Marker::Kind;
  switch (mode) {
    case RecordingMode::session:
      return {mode, FolderKind::patient, SpeakerLabeling::ownerAndOthers, true, true, false,
              TranscriptLayout::speakerTurns, PlacementAdvice::nearQuieterSpeaker, {Kind::moment}};
    case RecordingMode::meeting:
      return {mode, FolderKind::group, SpeakerLabeling::numbered, false, true, false,
              TranscriptLayout::speakerTurns, PlacementAdvice::centreOfTable, {Kind::moment}};
    case RecordingMode::lecture:
      return {mode, FolderKind::course, SpeakerLabeling::lecturerAndAudience, false, false, true,
              TranscriptLayout::prose, PlacementAdvice::nearLecturer, {Kind::chapter, Kind::audienceQuestion}};
    case RecordingMode::conversation:
      return {mode, FolderKind::general, SpeakerLabeling::numbered, true, true, false,
              TranscriptLayout::speakerTurns, PlacementAdvice::centreOfTable, {Kind::moment}};
  }
  throw std::logic_error("unknown recording mode");
}

bool ModePolicy::separatesSpeakers(std::optional<std::int64_t> declaredParticipants) const {
  return !(mode == RecordingMode::conversation && declaredParticipants == 1);
}

SpeakerCountHint ModePolicy::speakerCountHint(std::optional<SessionType> sessionType,
                                              std::optional<std::int64_t> declaredParticipants) const {
  const std::int64_t d = declaredParticipants.value_or(0);  // none counts as nothing declared
  switch (mode) {
    case RecordingMode::session:
      if (d >= 2) return SpeakerCountHint::exactly(d);
      // Without a session type the session is taken as individual.
      switch (sessionType.value_or(SessionType::individual)) {
        case SessionType::individual: return SpeakerCountHint::exactly(2);
        case SessionType::couple: return SpeakerCountHint::exactly(3);
        case SessionType::family: return SpeakerCountHint::between(3, 6);
      }
      break;
    case RecordingMode::meeting:
      return d >= 2 ? meetingHint(d, 4) : SpeakerCountHint::unknown();
    case RecordingMode::lecture:
      return SpeakerCountHint::unknown();
    case RecordingMode::conversation:
      return d >= 1 ? SpeakerCountHint::exactly(d) : SpeakerCountHint::unknown();
  }
  throw std::logic_error("unknown recording mode");
}

SpeakerCountHint ModePolicy::twoTrackSpeakerCountHint(std::optional<SessionType> sessionType,
                                                      std::optional<std::int64_t> declaredParticipants) const {
  const std::int64_t d = declaredParticipants.value_or(0);
  switch (mode) {
    case RecordingMode::session:
      if (d >= 1) return SpeakerCountHint::exactly(d);
      switch (sessionType.value_or(SessionType::individual)) {
        case SessionType::individual: return SpeakerCountHint::exactly(1);
        case SessionType::couple: return SpeakerCountHint::exactly(2);
        case SessionType::family: return SpeakerCountHint::between(2, 5);
      }
      break;
    case RecordingMode::meeting:
      return d >= 1 ? meetingHint(d, 3) : SpeakerCountHint::unknown();
    case RecordingMode::lecture:
      return SpeakerCountHint::unknown();
    case RecordingMode::conversation:
      return d >= 1 ? SpeakerCountHint::exactly(d) : SpeakerCountHint::unknown();
  }
  throw std::logic_error("unknown recording mode");
}

}  // namespace tolva::Modes

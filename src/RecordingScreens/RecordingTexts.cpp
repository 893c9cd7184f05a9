#include "RecordingScreens/RecordingTexts.hpp"

#include "RecordingScreens/RecordingStrings.hpp"

namespace tolva::RecordingScreens {

std::string recordTitle(MacRecordingSource source) {
  switch (source) {
    case MacRecordingSource::call: return localized("Record Call");
    case MacRecordingSource::microphoneOnly: return localized("Record Microphone");
    case MacRecordingSource::macSoundOnly: return localized("Record Computer Sound Only");
  }
  return {};
}

std::string sourceTitle(MacRecordingSource source) {
  switch (source) {
    case MacRecordingSource::call: return localized("A call or meeting on this computer");
    case MacRecordingSource::microphoneOnly: return localized("Microphone only");
    case MacRecordingSource::macSoundOnly: return localized("Computer sound only");
  }
  return {};
}

std::string sourceDetail(MacRecordingSource source) {
  switch (source) {
    case MacRecordingSource::call:
      return localized("Zoom, Google Meet, Teams, Jitsi: the computer\u2019s sound and your microphone.");
    case MacRecordingSource::microphoneOnly: return localized("People in the room with you.");
    case MacRecordingSource::macSoundOnly:
      return localized("A video, a webinar or a podcast, without your microphone.");
  }
  return {};
}

std::string modeTitle(TolvaCore::RecordingMode mode) {
  switch (mode) {
    case TolvaCore::RecordingMode::session: return localized("Session");
    case TolvaCore::RecordingMode::meeting: return localized("Meeting");
    case TolvaCore::RecordingMode::lecture: return localized("Lecture");
    case TolvaCore::RecordingMode::conversation: return localized("Conversation");
  }
  return {};
}

std::string levelTitle(Capture::LevelState state) {
  switch (state) {
    case Capture::LevelState::fine: return localized("Good");
    case Capture::LevelState::tooQuiet: return localized("Quiet");
    case Capture::LevelState::clipping: return localized("Too loud");
  }
  return {};
}

std::string sessionTypeTitle(TolvaCore::SessionType type) {
  switch (type) {
    case TolvaCore::SessionType::individual: return localized("Individual");
    case TolvaCore::SessionType::couple: return localized("Couple");
    case TolvaCore::SessionType::family: return localized("Family");
  }
  return {};
}

std::string appDisplayName(const DesktopRecording::SoundApp& app) {
  return app.isWebContent ? localized("Web browsers and other web content") : app.name;
}

}  // namespace tolva::RecordingScreens

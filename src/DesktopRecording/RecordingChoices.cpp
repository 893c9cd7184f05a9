#include "DesktopRecording/RecordingChoices.hpp"

namespace tolva::DesktopRecording {

std::vector<RecordingPermission> permissions(MacRecordingSource source) {
  switch (source) {
    case MacRecordingSource::call:
      return {RecordingPermission::microphone, RecordingPermission::systemAudio};
    case MacRecordingSource::microphoneOnly:
      return {RecordingPermission::microphone};
    case MacRecordingSource::macSoundOnly:
      return {RecordingPermission::systemAudio};
  }
  return {};
}

bool usesMicrophone(MacRecordingSource source) {
  return source == MacRecordingSource::call || source == MacRecordingSource::microphoneOnly;
}

bool recordsSystemAudio(MacRecordingSource source) {
  return source == MacRecordingSource::call || source == MacRecordingSource::macSoundOnly;
}

}  // namespace tolva::DesktopRecording

#include "Capture/MacRecordingSource.hpp"

namespace tolva::Capture {

using TolvaCore::RecordingTrackRole;

std::string_view rawValue(MacRecordingSource source) {
  switch (source) {
    case MacRecordingSource::call: return "call";
    case MacRecordingSource::microphoneOnly: return "microphoneOnly";
    case MacRecordingSource::macSoundOnly: return "macSoundOnly";
  }
  return "call";
}

std::optional<MacRecordingSource> macRecordingSource(std::string_view raw) {
  for (const auto source : allMacRecordingSources)
    if (rawValue(source) == raw) return source;
  return std::nullopt;
}

std::vector<RecordingTrackRole> trackRoles(MacRecordingSource source) {
  switch (source) {
    case MacRecordingSource::call: return {RecordingTrackRole::microphone, RecordingTrackRole::system};
    case MacRecordingSource::microphoneOnly: return {RecordingTrackRole::microphone};
    case MacRecordingSource::macSoundOnly: return {RecordingTrackRole::system};
  }
  return {};
}

}  // namespace tolva::Capture

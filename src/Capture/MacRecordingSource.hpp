#pragma once
#include "TolvaCore/RecordingTrackRole.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace tolva::Capture {

// What the user records on the desktop: a call (microphone and the sound of
// other applications), the microphone alone, or the other sound alone.
enum class MacRecordingSource { call, microphoneOnly, macSoundOnly };

inline constexpr std::array<MacRecordingSource, 3> allMacRecordingSources{
    MacRecordingSource::call, MacRecordingSource::microphoneOnly, MacRecordingSource::macSoundOnly};

std::string_view rawValue(MacRecordingSource source);
std::optional<MacRecordingSource> macRecordingSource(std::string_view raw);

// The tracks, in the order the recorder walks them and the manifest lists them.
std::vector<TolvaCore::RecordingTrackRole> trackRoles(MacRecordingSource source);

}  // namespace tolva::Capture

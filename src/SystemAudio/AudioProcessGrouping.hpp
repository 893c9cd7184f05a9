#pragma once
#include "SystemAudio/AudioApp.hpp"

#include <utility>

namespace tolva::SystemAudio::AudioProcessGrouping {

// The application a bundle id belongs to: WebKit and Safari go to the
// browser's group; an id with a part naming a helper at position 2 or later
// goes to the parts before it; any other id is its own key.
std::pair<std::string, AudioApp::Kind> groupKey(const std::string& bundleID);

// Groups processes into applications: processes without a bundle id and
// those of `excludingPID` are left out, child keys fold into their nearest
// parent key, processes are sorted by objectID, and the applications are
// ordered playing first, then by id.
std::vector<AudioApp> apps(const std::vector<AudioProcess>& processes, std::optional<std::int32_t> excludingPID);

}  // namespace tolva::SystemAudio::AudioProcessGrouping

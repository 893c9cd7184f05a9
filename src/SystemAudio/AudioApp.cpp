#include "SystemAudio/AudioApp.hpp"

#include "SystemAudio/AudioProcessGrouping.hpp"
#include "SystemAudio/AudioProcessList.hpp"

namespace tolva::SystemAudio {

bool AudioApp::isPlayingSound() const {
  for (const auto& process : processes)
    if (process.isPlayingSound()) return true;
  return false;
}

std::vector<Platform::AudioObjectID> AudioApp::processObjectIDs() const {
  std::vector<Platform::AudioObjectID> ids;
  for (const auto& process : processes) ids.push_back(process.objectID);
  return ids;
}

std::vector<AudioApp> AudioApp::all(const Platform::AudioHost& host) {
  return AudioProcessGrouping::apps(AudioProcessList::processes(host), host.ownPID());
}

bool AudioApp::othersArePlaying(const Platform::AudioHost& host) { return AudioProcessList::othersArePlaying(host); }

}  // namespace tolva::SystemAudio

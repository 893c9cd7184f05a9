#include "SystemAudio/AudioProcess.hpp"

#include <set>

namespace tolva::SystemAudio {

namespace {

const std::set<std::string>& ignoredOutputBundleIDs() {
  static const std::set<std::string> ids{"com.apple.avconferenced"};
  return ids;
}

}  // namespace

bool AudioProcess::isPlayingSound() const {
  if (!isRunningOutput) return false;
  return !ignoredOutputBundleIDs().count(bundleID.value_or("")) || isRunningInput;
}

}  // namespace tolva::SystemAudio

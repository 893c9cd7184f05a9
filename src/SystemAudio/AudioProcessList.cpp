#include "SystemAudio/AudioProcessList.hpp"

#include "SystemAudio/SystemAudioError.hpp"

namespace tolva::SystemAudio::AudioProcessList {

std::vector<AudioProcess> processes(const Platform::AudioHost& host) {
  const auto ids = valueOrThrow(host.processObjects(), PropertyCode::processList);
  std::vector<AudioProcess> result;
  for (const auto id : ids)
    if (auto found = process(host, id)) result.push_back(std::move(*found));
  return result;
}

std::optional<AudioProcess> process(const Platform::AudioHost& host, Platform::AudioObjectID objectID) {
  const auto pid = host.processPID(objectID);
  if (!pid.ok()) return std::nullopt;
  AudioProcess process{objectID, pid.value, std::nullopt, false, false};
  if (const auto bundle = host.processBundleID(objectID); bundle.ok()) process.bundleID = bundle.value;
  const auto output = host.processIsRunningOutput(objectID);
  process.isRunningOutput = output.ok() && output.value;
  const auto input = host.processIsRunningInput(objectID);
  process.isRunningInput = input.ok() && input.value;
  return process;
}

std::optional<Platform::AudioObjectID> objectID(const Platform::AudioHost& host, std::int32_t pid) {
  const auto reply = host.processObject(pid);
  if (!reply.ok() || reply.value == 0) return std::nullopt;
  return reply.value;
}

bool othersArePlaying(const Platform::AudioHost& host) {
  try {
    return othersArePlaying(processes(host), host.ownPID());
  } catch (const SystemAudioError&) {
    return false;  // an unreadable list answers that nobody is known to play
  }
}

bool othersArePlaying(const std::vector<AudioProcess>& processes, std::optional<std::int32_t> excludingPID) {
  for (const auto& process : processes)
    if ((!excludingPID || process.pid != *excludingPID) && process.isPlayingSound()) return true;
  return false;
}

bool anyPlaying(const std::set<Platform::AudioObjectID>& objects, const std::vector<AudioProcess>& processes) {
  for (const auto& process : processes)
    if (objects.count(process.objectID) && process.isPlayingSound()) return true;
  return false;
}

}  // namespace tolva::SystemAudio::AudioProcessList

#pragma once
#include "SystemAudio/AudioProcess.hpp"

#include <set>
#include <vector>

namespace tolva::SystemAudio::AudioProcessList {

// Every process object, in the service's order; a process whose PID cannot
// be read is gone and left out. Throws SystemAudioError ("size prs#" or
// "get prs#") when the list itself cannot be read.
std::vector<AudioProcess> processes(const Platform::AudioHost& host);

// One process; none when its PID cannot be read. A bundle id that cannot be
// read is none; a run flag that cannot be read is false.
std::optional<AudioProcess> process(const Platform::AudioHost& host, Platform::AudioObjectID objectID);

// The process object of a PID; none when unknown.
std::optional<Platform::AudioObjectID> objectID(const Platform::AudioHost& host, std::int32_t pid);

// Whether a process other than ours plays sound; false when the list cannot
// be read.
bool othersArePlaying(const Platform::AudioHost& host);
bool othersArePlaying(const std::vector<AudioProcess>& processes, std::optional<std::int32_t> excludingPID);
bool anyPlaying(const std::set<Platform::AudioObjectID>& objects, const std::vector<AudioProcess>& processes);

}  // namespace tolva::SystemAudio::AudioProcessList

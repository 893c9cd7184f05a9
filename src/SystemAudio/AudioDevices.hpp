#pragma once
#include "SystemAudio/AudioDeviceInfo.hpp"

#include <optional>
#include <vector>

namespace tolva::SystemAudio::AudioDevices {

// The input devices in the service's order, without the private devices of
// our own taps; a device whose streams or uid cannot be read is left out.
// Throws SystemAudioError ("get dev#") when the list cannot be read.
std::vector<AudioDeviceInfo> microphones(const Platform::AudioHost& host);

// The first microphone with exactly this uid; none also when listing fails.
std::optional<AudioDeviceInfo> microphone(const Platform::AudioHost& host, const std::string& uid);

// The default output device. Throws SystemAudioError: "get dOut" or
// "default device" from the lookup, "default output" when its uid is
// unreadable.
AudioDeviceInfo defaultOutput(const Platform::AudioHost& host);

// The default input or output device's id. Throws SystemAudioError "get dIn "
// or "get dOut" with the service's status, or "default device" with
// badDevice when there is none.
Platform::AudioObjectID defaultDeviceID(const Platform::AudioHost& host, bool input);

// None when the device's uid cannot be read.
std::optional<AudioDeviceInfo> deviceInfo(const Platform::AudioHost& host, Platform::AudioObjectID id, bool isDefault);

}  // namespace tolva::SystemAudio::AudioDevices

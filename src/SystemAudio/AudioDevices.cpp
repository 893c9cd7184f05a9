#include "SystemAudio/AudioDevices.hpp"

#include "SystemAudio/SystemAudioError.hpp"
#include "SystemAudio/SystemAudioTap.hpp"

namespace tolva::SystemAudio::AudioDevices {

namespace {

std::optional<std::string> readUID(const Platform::AudioHost& host, Platform::AudioObjectID id) {
  const auto uid = host.deviceUID(id);
  if (!uid.ok() || !uid.value) return std::nullopt;
  return uid.value;
}

AudioDeviceInfo describe(const Platform::AudioHost& host, Platform::AudioObjectID id, std::string uid, bool isDefault) {
  const auto name = host.deviceName(id);
  const auto transport = host.transportType(id);
  std::string shown = name.ok() && name.value ? *name.value : uid;
  return AudioDeviceInfo{id, std::move(uid), std::move(shown),
                         AudioDeviceInfo::transportFrom(transport.ok() ? transport.value : 0), isDefault};
}

}  // namespace

Platform::AudioObjectID defaultDeviceID(const Platform::AudioHost& host, bool input) {
  const auto id = valueOrThrow(host.defaultDevice(input), input ? PropertyCode::defaultInput : PropertyCode::defaultOutput);
  if (id == 0) throw SystemAudioError::coreAudioCall("default device", Platform::HostStatusCode::badDevice);
  return id;
}

std::optional<AudioDeviceInfo> deviceInfo(const Platform::AudioHost& host, Platform::AudioObjectID id, bool isDefault) {
  auto uid = readUID(host, id);
  if (!uid) return std::nullopt;
  return describe(host, id, std::move(*uid), isDefault);
}

AudioDeviceInfo defaultOutput(const Platform::AudioHost& host) {
  const auto id = defaultDeviceID(host, false);
  auto info = deviceInfo(host, id, true);
  if (!info) throw SystemAudioError::coreAudioCall("default output", Platform::HostStatusCode::badDevice);
  return *info;
}

std::vector<AudioDeviceInfo> microphones(const Platform::AudioHost& host) {
  const auto ids = valueOrThrow(host.deviceIDs(), PropertyCode::devices);
  std::optional<Platform::AudioObjectID> defaultInput;
  try {
    defaultInput = defaultDeviceID(host, true);
  } catch (const SystemAudioError&) {
    // Without a default input the list is shown without a mark.
  }
  std::vector<AudioDeviceInfo> result;
  for (const auto id : ids) {
    const auto streams = host.inputStreams(id);
    if (!streams.ok() || streams.value.empty()) continue;
    auto uid = readUID(host, id);
    if (!uid) continue;
    if (uid->rfind(SystemAudioTap::uidPrefix(), 0) == 0) continue;
    result.push_back(describe(host, id, std::move(*uid), defaultInput && *defaultInput == id));
  }
  return result;
}

std::optional<AudioDeviceInfo> microphone(const Platform::AudioHost& host, const std::string& uid) {
  try {
    for (auto& device : microphones(host))
      if (device.uid == uid) return device;
  } catch (const SystemAudioError&) {
    // An unreadable list finds nothing; the caller falls back to the default.
  }
  return std::nullopt;
}

}  // namespace tolva::SystemAudio::AudioDevices

#pragma once
#include "Platform/AudioHost/AudioHost.hpp"

#include <string>

namespace tolva::SystemAudio {

// One sound device as the recording controls show it.
struct AudioDeviceInfo {
  enum class Transport { builtIn, usb, bluetooth, continuity, virtualDevice, other };

  Platform::AudioObjectID id = 0;
  std::string uid;   // persistent across restarts
  std::string name;  // the uid when the name cannot be read
  Transport transport = Transport::other;
  bool isDefault = false;  // default of the kind asked for

  bool isBluetooth() const { return transport == Transport::bluetooth; }

  // A transport type code; an unknown or unreadable one (0) is `other`.
  static Transport transportFrom(std::uint32_t transportType);

  bool operator==(const AudioDeviceInfo&) const = default;
};

}  // namespace tolva::SystemAudio

#include "SystemAudio/AudioDeviceInfo.hpp"

namespace tolva::SystemAudio {

AudioDeviceInfo::Transport AudioDeviceInfo::transportFrom(std::uint32_t type) {
  namespace code = Platform::TransportCode;
  switch (type) {
    case code::builtIn: return Transport::builtIn;
    case code::usb: return Transport::usb;
    case code::bluetooth:
    case code::bluetoothLE: return Transport::bluetooth;
    case code::continuityWired:
    case code::continuityWireless: return Transport::continuity;
    case code::virtualDevice: return Transport::virtualDevice;
    default: return Transport::other;
  }
}

}  // namespace tolva::SystemAudio

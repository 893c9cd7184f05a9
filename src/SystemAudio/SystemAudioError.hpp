#pragma once
#include "Platform/AudioHost/AudioHost.hpp"

#include <string>
#include <system_error>

namespace tolva::SystemAudio {

// The one error of the system-sound module. A failed call to the sound
// service carries the call's name ("get dev#", "create tap", "start twice")
// and the service's status, which is also the error's numeric code; the two
// failures of the tap itself carry code 0.
class SystemAudioError : public std::system_error {
 public:
  enum class Case { coreAudioCall, appNotFound, unsupportedFormat };

  static SystemAudioError coreAudioCall(std::string operation, Platform::HostStatus status) {
    return {Case::coreAudioCall, std::move(operation), status};
  }
  static SystemAudioError appNotFound() { return {Case::appNotFound, "app not found", 0}; }
  static SystemAudioError unsupportedFormat() { return {Case::unsupportedFormat, "unsupported format", 0}; }

  Case kind() const { return kind_; }
  const std::string& operation() const { return operation_; }
  Platform::HostStatus status() const { return status_; }

  bool operator==(const SystemAudioError& other) const {
    return kind_ == other.kind_ && operation_ == other.operation_ && status_ == other.status_;
  }

 private:
  SystemAudioError(Case kind, std::string operation, Platform::HostStatus status)
      : std::system_error(status, Platform::audioHostCategory(), operation),
        kind_(kind),
        operation_(std::move(operation)),
        status_(status) {}
  Case kind_;
  std::string operation_;
  Platform::HostStatus status_;
};

// A property code as its four characters, most significant byte first.
std::string fourCharacterText(std::uint32_t code);

// Property codes named in the operation texts of failed reads.
namespace PropertyCode {
inline constexpr std::uint32_t devices = 0x64657623;         // 'dev#'
inline constexpr std::uint32_t defaultInput = 0x64496e20;    // 'dIn '
inline constexpr std::uint32_t defaultOutput = 0x644f7574;   // 'dOut'
inline constexpr std::uint32_t deviceUID = 0x75696420;       // 'uid '
inline constexpr std::uint32_t processList = 0x70727323;     // 'prs#'
inline constexpr std::uint32_t tapFormat = 0x74666d74;       // 'tfmt'
inline constexpr std::uint32_t nominalRate = 0x6e737274;     // 'nsrt'
inline constexpr std::uint32_t serviceRestarted = 0x73727374;  // 'srst'
inline constexpr std::uint32_t deviceIsAlive = 0x6c69766e;   // 'livn'
}  // namespace PropertyCode

// The value of a successful reply; otherwise throws coreAudioCall with
// "get " and the property's four characters.
template <class T>
T valueOrThrow(Platform::HostReply<T> reply, std::uint32_t property) {
  if (!reply.ok()) throw SystemAudioError::coreAudioCall("get " + fourCharacterText(property), reply.status);
  return std::move(reply.value);
}

}  // namespace tolva::SystemAudio

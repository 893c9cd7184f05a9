#pragma once
// The machine's sound service as the capture code uses it: devices with
// persistent unique ids, names, transports and defaults; input streams that
// deliver buffers stamped with host time; process objects; process taps
// wrapped in private aggregate devices with an IO procedure; property
// listeners; and the host clock. Calls answer a status like the platform's
// (0 for success) so callers report the platform's own codes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace tolva::Platform {

using AudioObjectID = std::uint32_t;
using HostStatus = std::int32_t;

namespace HostStatusCode {
inline constexpr HostStatus ok = 0;
inline constexpr HostStatus badObject = 0x216f626a;         // '!obj'
inline constexpr HostStatus badDevice = 0x21646576;         // '!dev'
inline constexpr HostStatus illegalOperation = 0x6e6f7065;  // 'nope'
inline constexpr HostStatus unspecified = 0x77686174;       // 'what'
inline constexpr HostStatus unknownProperty = 0x77686f3f;   // 'who?'
}  // namespace HostStatusCode

// The object id of the system itself.
inline constexpr AudioObjectID systemObject = 1;

// Transport type codes, four characters, most significant byte first.
namespace TransportCode {
inline constexpr std::uint32_t builtIn = 0x626c746e;       // 'bltn'
inline constexpr std::uint32_t usb = 0x75736220;           // 'usb '
inline constexpr std::uint32_t bluetooth = 0x626c7565;     // 'blue'
inline constexpr std::uint32_t bluetoothLE = 0x626c6561;   // 'blea'
inline constexpr std::uint32_t continuityWired = 0x63637764;     // 'ccwd'
inline constexpr std::uint32_t continuityWireless = 0x6363776c;  // 'ccwl'
inline constexpr std::uint32_t virtualDevice = 0x76697274;  // 'virt'
inline constexpr std::uint32_t pci = 0x70636920;            // 'pci '
inline constexpr std::uint32_t hdmi = 0x68646d69;           // 'hdmi'
}  // namespace TransportCode

// The category of host statuses thrown as std::system_error, so a caller's
// numeric code is the platform's status.
const std::error_category& audioHostCategory();

template <class T>
struct HostReply {
  HostStatus status = HostStatusCode::ok;
  T value{};
  bool ok() const { return status == HostStatusCode::ok; }
};

// One buffer as the host hands it over: `values` holds frames of `stride`
// interleaved channels (stride 1 for a single or non-interleaved channel).
// `hostSeconds` is the host time of the first frame when the host knows it.
struct HostBuffer {
  std::span<const float> values;
  int stride = 1;
  std::optional<double> hostSeconds;
};

struct InputFormat {
  double sampleRate = 0;
  int channelCount = 0;
};

struct TapFormat {
  std::uint32_t formatID = 0x6c70636d;  // 'lpcm'
  bool isFloat = true;
  bool isNonInterleaved = false;
  int bitsPerChannel = 32;
  int channelsPerFrame = 1;
  double sampleRate = 0;
};

// What a process tap listens to: a mono mixdown of exactly `processes`, or
// (with `excludesProcesses`) of every process except them.
struct TapDescription {
  std::vector<AudioObjectID> processes;
  bool excludesProcesses = false;
  std::string name;
  std::string uuid;
  bool isPrivate = true;
  bool muted = false;
};

// A private device that runs a tap beside the output device it follows.
struct AggregateDescription {
  std::string name;
  std::string uid;
  std::string mainSubDeviceUID;
  std::string tapUUID;
  bool isPrivate = true;
  bool driftCompensation = true;
};

enum class HostProperty { defaultOutputDevice, serviceRestarted, nominalSampleRate, deviceIsAlive };

using ListenerID = std::uint64_t;
using IOProcID = std::uint64_t;

// A capture of one input device, like an audio engine with a tap on its
// input node. The host calls the buffer handler on its own delivery thread,
// never on a thread that must not wait; the handler must not block.
class HostInputStream {
 public:
  virtual ~HostInputStream() = default;
  // Starts delivering; a non-zero status when the device cannot start.
  virtual HostStatus start() = 0;
  // Stops delivering; returns once no handler call is running. Idempotent.
  virtual void stop() = 0;
  virtual bool isRunning() const = 0;
};

class AudioHost {
 public:
  using BufferHandler = std::function<void(const HostBuffer&)>;
  using ChangeHandler = std::function<void()>;

  virtual ~AudioHost() = default;

  // Host time now, in seconds; the clock of every buffer stamp.
  virtual double hostSeconds() const = 0;
  virtual std::int32_t ownPID() const = 0;

  // Devices.
  virtual HostReply<std::vector<AudioObjectID>> deviceIDs() const = 0;
  // The default input (`input`) or output device; 0 when there is none.
  virtual HostReply<AudioObjectID> defaultDevice(bool input) const = 0;
  virtual HostReply<std::optional<std::string>> deviceUID(AudioObjectID device) const = 0;
  virtual HostReply<std::optional<std::string>> deviceName(AudioObjectID device) const = 0;
  virtual HostReply<std::uint32_t> transportType(AudioObjectID device) const = 0;
  virtual HostReply<std::vector<AudioObjectID>> inputStreams(AudioObjectID device) const = 0;
  virtual HostReply<double> nominalSampleRate(AudioObjectID device) const = 0;

  // Input capture. The format of the device (none: the default input) as a
  // capture would deliver it; a rate of 0 or no channels means no input.
  virtual HostReply<InputFormat> inputFormat(std::optional<AudioObjectID> device) const = 0;
  // Binds a capture to the device; badDevice when it does not exist.
  // `onConfigurationChange` is called when the device goes away or changes.
  virtual HostReply<std::unique_ptr<HostInputStream>> openInput(std::optional<AudioObjectID> device,
                                                                BufferHandler onBuffer,
                                                                ChangeHandler onConfigurationChange) = 0;

  // Process objects.
  virtual HostReply<std::vector<AudioObjectID>> processObjects() const = 0;
  virtual HostReply<std::int32_t> processPID(AudioObjectID process) const = 0;
  virtual HostReply<std::optional<std::string>> processBundleID(AudioObjectID process) const = 0;
  virtual HostReply<bool> processIsRunningOutput(AudioObjectID process) const = 0;
  virtual HostReply<bool> processIsRunningInput(AudioObjectID process) const = 0;
  virtual HostReply<AudioObjectID> processObject(std::int32_t pid) const = 0;

  // Process taps and their private devices.
  virtual HostReply<AudioObjectID> createProcessTap(const TapDescription& description) = 0;
  virtual HostReply<TapFormat> tapFormat(AudioObjectID tap) const = 0;
  virtual HostStatus destroyProcessTap(AudioObjectID tap) = 0;
  virtual HostReply<AudioObjectID> createAggregateDevice(const AggregateDescription& description) = 0;
  virtual HostStatus destroyAggregateDevice(AudioObjectID device) = 0;
  // The IO procedure runs on the host's delivery thread, one call per cycle.
  virtual HostReply<IOProcID> createIOProc(AudioObjectID device, BufferHandler onCycle) = 0;
  virtual HostStatus destroyIOProc(AudioObjectID device, IOProcID proc) = 0;
  virtual HostStatus startDevice(AudioObjectID device, IOProcID proc) = 0;
  virtual HostStatus stopDevice(AudioObjectID device, IOProcID proc) = 0;

  // Property listeners, called on the host's listener thread.
  virtual HostReply<ListenerID> addListener(AudioObjectID object, HostProperty property, ChangeHandler onChange) = 0;
  virtual void removeListener(ListenerID listener) = 0;
};

}  // namespace tolva::Platform

#pragma once
// An audio host for tests: scripted devices and processes, sound as a
// function of host time, and faults (stalls, wrong rates, late first
// buffers, missing time stamps, devices that die). Host time follows a
// manual clock; buffers are handed over only when the test calls `deliver`,
// on the test's thread, so a test decides exactly what a recorder has seen.
// Every member is safe from any thread; handlers are called without the
// host's lock held.
#include "Platform/AudioHost/AudioHost.hpp"
#include "TolvaCore/ManualClock.hpp"

#include <map>
#include <mutex>

namespace tolva::Platform {

class SimulatedAudioHost final : public AudioHost {
 public:
  // The sound at a host time, in seconds.
  using Sound = std::function<float(double)>;

  struct Device {
    AudioObjectID id = 0;
    std::string uid;
    std::optional<std::string> name;
    std::uint32_t transport = TransportCode::builtIn;
    bool hasInput = true;
    bool hasOutput = false;
    double sampleRate = 48000;
    int channelCount = 1;
    Sound sound;
  };

  struct Process {
    AudioObjectID objectID = 0;
    std::int32_t pid = 0;
    std::optional<std::string> bundleID;
    bool runningOutput = false;
    bool runningInput = false;
    Sound sound;
  };

  // How one device (or, for taps, every private device) delivers.
  struct Delivery {
    bool stalled = false;          // buffers are lost
    double rateFactor = 1.0;       // frames per host second = rate × factor
    double startDelaySeconds = 0;  // nothing is delivered before this
    double stampOffsetSeconds = 0;  // added to every time stamp
    bool hostTimeValid = true;
    bool silent = false;  // a tap that hears nothing though processes play
  };

  // Host time is `originSeconds` plus the clock's elapsed time.
  explicit SimulatedAudioHost(const TolvaCore::ManualClock& clock, double originSeconds = 1000.0);
  ~SimulatedAudioHost() override;

  // Scripting.
  void addDevice(Device device);
  // The device disappears: its listeners learn it is no longer alive and
  // the input streams bound to it report a configuration change.
  void removeDevice(AudioObjectID id);
  void setDefaultDevice(bool input, AudioObjectID id);
  // A new nominal rate for the device and the private devices that follow
  // it; their listeners are told.
  void setSampleRate(AudioObjectID id, double rate);
  void addProcess(Process process);
  void removeProcess(AudioObjectID objectID);
  void setRunning(AudioObjectID objectID, bool output, bool input);
  void setDelivery(AudioObjectID device, Delivery delivery);
  void setTapDelivery(Delivery delivery);
  void setTapFormat(TapFormat format);
  void setOwnPID(std::int32_t pid);
  // The next call of a kind fails with `status`.
  void failNextInputStart(HostStatus status);
  void failNextListener(int skip, HostStatus status);
  void restartService();

  // Hands every running stream and IO procedure the buffers of the next
  // `seconds` of host time, in buffers of at most `bufferSeconds`, without
  // moving the clock (the test advances it afterwards).
  void deliver(double seconds, double bufferSeconds = 0.1);

  // Inspection.
  std::size_t liveTaps() const;
  std::size_t liveAggregates() const;
  std::size_t liveListeners() const;
  std::size_t runningInputs() const;

  // AudioHost.
  double hostSeconds() const override;
  std::int32_t ownPID() const override;
  HostReply<std::vector<AudioObjectID>> deviceIDs() const override;
  HostReply<AudioObjectID> defaultDevice(bool input) const override;
  HostReply<std::optional<std::string>> deviceUID(AudioObjectID device) const override;
  HostReply<std::optional<std::string>> deviceName(AudioObjectID device) const override;
  HostReply<std::uint32_t> transportType(AudioObjectID device) const override;
  HostReply<std::vector<AudioObjectID>> inputStreams(AudioObjectID device) const override;
  HostReply<double> nominalSampleRate(AudioObjectID device) const override;
  HostReply<InputFormat> inputFormat(std::optional<AudioObjectID> device) const override;
  HostReply<std::unique_ptr<HostInputStream>> openInput(std::optional<AudioObjectID> device, BufferHandler onBuffer,
                                                        ChangeHandler onConfigurationChange) override;
  HostReply<std::vector<AudioObjectID>> processObjects() const override;
  HostReply<std::int32_t> processPID(AudioObjectID process) const override;
  HostReply<std::optional<std::string>> processBundleID(AudioObjectID process) const override;
  HostReply<bool> processIsRunningOutput(AudioObjectID process) const override;
  HostReply<bool> processIsRunningInput(AudioObjectID process) const override;
  HostReply<AudioObjectID> processObject(std::int32_t pid) const override;
  HostReply<AudioObjectID> createProcessTap(const TapDescription& description) override;
  HostReply<TapFormat> tapFormat(AudioObjectID tap) const override;
  HostStatus destroyProcessTap(AudioObjectID tap) override;
  HostReply<AudioObjectID> createAggregateDevice(const AggregateDescription& description) override;
  HostStatus destroyAggregateDevice(AudioObjectID device) override;
  HostReply<IOProcID> createIOProc(AudioObjectID device, BufferHandler onCycle) override;
  HostStatus destroyIOProc(AudioObjectID device, IOProcID proc) override;
  HostStatus startDevice(AudioObjectID device, IOProcID proc) override;
  HostStatus stopDevice(AudioObjectID device, IOProcID proc) override;
  HostReply<ListenerID> addListener(AudioObjectID object, HostProperty property, ChangeHandler onChange) override;
  void removeListener(ListenerID listener) override;

 private:
  class Stream;
  struct Capture {
    AudioObjectID device = 0;
    BufferHandler onBuffer;
    ChangeHandler onChange;
    bool running = false;
    double startedAt = 0;
    std::int64_t framesDone = 0;
  };
  struct Aggregate {
    AggregateDescription description;
    AudioObjectID tap = 0;
    double sampleRate = 48000;
  };
  struct Listener {
    AudioObjectID object = 0;
    HostProperty property = HostProperty::deviceIsAlive;
    ChangeHandler onChange;
  };
  struct PendingBuffer {
    BufferHandler handler;
    std::vector<float> values;
    int stride = 1;
    std::optional<double> hostSeconds;
  };

  double nowLocked() const;
  std::vector<ChangeHandler> listenersLocked(AudioObjectID object, HostProperty property) const;
  const Device* deviceLocked(AudioObjectID id) const;
  std::vector<float> tapMixLocked(const TapDescription& tap, double start, std::int64_t frames, double rate) const;
  void collectLocked(Capture& capture, bool isTap, double end, double bufferSeconds,
                     std::vector<PendingBuffer>& out) const;
  void stopCapture(std::uint64_t key);

  const TolvaCore::ManualClock& clock_;
  const double originSeconds_;
  mutable std::mutex mutex_;
  std::map<AudioObjectID, Device> devices_;
  std::map<AudioObjectID, Process> processes_;
  std::map<AudioObjectID, Delivery> deliveries_;
  Delivery tapDelivery_;
  std::optional<TapFormat> tapFormat_;
  std::map<AudioObjectID, TapDescription> taps_;
  std::map<AudioObjectID, Aggregate> aggregates_;
  std::map<std::uint64_t, Capture> captures_;  // input streams and IO procedures
  std::map<std::uint64_t, std::uint64_t> ioProcs_;  // IO proc id → capture key
  std::map<ListenerID, Listener> listeners_;
  AudioObjectID defaultInput_ = 0;
  AudioObjectID defaultOutput_ = 0;
  std::int32_t ownPID_ = 4242;
  std::optional<HostStatus> nextInputStartFailure_;
  std::optional<std::pair<int, HostStatus>> nextListenerFailure_;
  AudioObjectID nextObject_ = 900;
  std::uint64_t nextKey_ = 1;
};

}  // namespace tolva::Platform

#pragma once
// The audio host over a PipeWire session. Devices are the audio nodes
// (uid: node.name; a microphone is an Audio/Source node, whose input
// streams are its capture side); processes are the PipeWire clients that
// own audio streams, with application.id (else the process binary) as their
// bundle id; a process tap records the default sink's monitor (everything)
// or the output stream of the tapped processes; host time is
// CLOCK_MONOTONIC. Buffers leave PipeWire's real-time thread through a
// lock-free ring to a delivery thread per capture, which calls the handler.
#include "Platform/AudioHost/AudioHost.hpp"

#include <memory>

namespace tolva::Platform {

class PipeWireAudioHost final : public AudioHost {
 public:
  // Connects to the session of the environment (XDG_RUNTIME_DIR). Throws
  // std::system_error (audio host category) when there is none.
  PipeWireAudioHost();
  ~PipeWireAudioHost() override;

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

  struct Session;

 private:
  std::unique_ptr<Session> session_;
};

}  // namespace tolva::Platform

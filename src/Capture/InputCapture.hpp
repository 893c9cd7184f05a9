#pragma once
#include "Capture/CaptureSource.hpp"
#include "Platform/AudioHost/AudioHost.hpp"

namespace tolva::Capture {

// The microphone: a capture of one input device (none: the default input)
// that hands every delivered buffer's first channel on as a block stamped
// with host time, and signals a configuration change of its run. Buffers
// are taken on the host's delivery thread, which only copies and puts into
// the stream.
class InputCapture final : public CaptureSource {
 public:
  InputCapture(Platform::AudioHost& host, const TolvaCore::Clock& continuousClock,
               std::optional<Platform::AudioObjectID> deviceID);
  ~InputCapture() override;

  // Throws RecorderError::engineFailed (the host's status) when the device
  // cannot be bound, noInputAvailable when its format has no rate or no
  // channels, and std::system_error (audio host category) when it does not
  // start; nothing is left running after a failure.
  void start(std::int64_t runID, std::shared_ptr<CaptureStream> stream) override;
  void stop() override;

 private:
  Platform::AudioHost& host_;
  const TolvaCore::Clock& clock_;
  std::optional<Platform::AudioObjectID> deviceID_;
  std::unique_ptr<Platform::HostInputStream> input_;
};

}  // namespace tolva::Capture

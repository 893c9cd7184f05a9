#pragma once
#include "Platform/AudioOutput/AudioOutput.hpp"

#include <mutex>

namespace tolva::DesktopPlatform {

// PipeWire's output, reached when the first stream opens rather than at
// launch: a sound server that starts after the application, or comes back,
// is found by the next playback. Safe from any thread.
class LazyAudioOutput final : public Platform::AudioOutput {
 public:
  // Throws std::system_error while the sound server cannot be reached.
  std::unique_ptr<Platform::OutputStream> openStream(double sampleRate, RenderHandler render) override;

 private:
  std::mutex lock_;
  std::unique_ptr<Platform::AudioOutput> output_;
};

}  // namespace tolva::DesktopPlatform

#include "DesktopPlatform/LazyAudioOutput.hpp"

#include "Platform/AudioOutput/PipeWireAudioOutput.hpp"

namespace tolva::DesktopPlatform {

std::unique_ptr<Platform::OutputStream> LazyAudioOutput::openStream(double sampleRate, RenderHandler render) {
  std::lock_guard guard(lock_);
  if (!output_) output_ = std::make_unique<Platform::PipeWireAudioOutput>();
  return output_->openStream(sampleRate, std::move(render));
}

}  // namespace tolva::DesktopPlatform

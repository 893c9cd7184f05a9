#pragma once
#include "Platform/AudioOutput/AudioOutput.hpp"

#include <optional>
#include <string>

struct pw_thread_loop;
struct pw_context;
struct pw_core;

namespace tolva::Platform {

// The desktop's PipeWire server: each stream is a playback node, linked by
// the session manager to the default sink or to `target` (a node name).
// Connects at construction; throws std::system_error when no server answers.
// Open streams must be destroyed before the output.
class PipeWireAudioOutput final : public AudioOutput {
 public:
  explicit PipeWireAudioOutput(std::optional<std::string> target = std::nullopt);
  ~PipeWireAudioOutput() override;
  PipeWireAudioOutput(const PipeWireAudioOutput&) = delete;
  PipeWireAudioOutput& operator=(const PipeWireAudioOutput&) = delete;

  std::unique_ptr<OutputStream> openStream(double sampleRate, RenderHandler render) override;

 private:
  std::optional<std::string> target_;
  pw_thread_loop* loop_ = nullptr;
  pw_context* context_ = nullptr;
  pw_core* core_ = nullptr;
};

}  // namespace tolva::Platform

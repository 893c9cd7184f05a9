#pragma once
// The machine's sound output as playback uses it: a mono float stream that
// asks for its samples, block by block, on the platform's rendering thread.
#include <functional>
#include <memory>
#include <span>

namespace tolva::Platform {

// A stream that plays what its render handler writes. Not thread-safe: start
// and stop it from one thread.
class OutputStream {
 public:
  virtual ~OutputStream() = default;
  // Starts asking for samples. Throws std::system_error when the output
  // cannot start.
  virtual void start() = 0;
  // Stops asking; returns once no render call runs. Idempotent.
  virtual void stop() = 0;
};

class AudioOutput {
 public:
  // Fills every sample of the block; runs on the rendering thread, so it must
  // not block, lock or allocate.
  using RenderHandler = std::function<void(std::span<float> block)>;

  virtual ~AudioOutput() = default;
  // A stopped mono stream at `sampleRate`. Throws std::system_error when the
  // output cannot be reached.
  virtual std::unique_ptr<OutputStream> openStream(double sampleRate, RenderHandler render) = 0;
};

}  // namespace tolva::Platform

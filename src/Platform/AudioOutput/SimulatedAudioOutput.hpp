#pragma once
#include "Platform/AudioOutput/AudioOutput.hpp"

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace tolva::Platform {

// An output for tests: nothing renders until the test pulls, on its own
// thread, as if the device had asked for that many samples. Thread-safe.
class SimulatedAudioOutput final : public AudioOutput {
 public:
  SimulatedAudioOutput();
  ~SimulatedAudioOutput() override;

  std::unique_ptr<OutputStream> openStream(double sampleRate, RenderHandler render) override;

  // Renders `frames` samples from the running stream (none: nothing) and
  // answers them; they are also kept in played().
  std::vector<float> pull(std::size_t frames);
  std::vector<float> played() const;
  double sampleRate() const;
  bool isRunning() const;

 private:
  struct Shared;
  class Stream;
  std::shared_ptr<Shared> shared_;
};

}  // namespace tolva::Platform

#include "Platform/AudioOutput/SimulatedAudioOutput.hpp"

namespace tolva::Platform {

struct SimulatedAudioOutput::Shared {
  mutable std::mutex lock;
  RenderHandler render;  // set while a stream runs
  double sampleRate = 0;
  std::vector<float> played;
};

class SimulatedAudioOutput::Stream final : public OutputStream {
 public:
  Stream(std::shared_ptr<Shared> shared, double rate, RenderHandler render)
      : shared_(std::move(shared)), rate_(rate), render_(std::move(render)) {}
  ~Stream() override { stop(); }
  void start() override {
    std::lock_guard guard(shared_->lock);
    shared_->render = render_;
    shared_->sampleRate = rate_;
    running_ = true;
  }
  void stop() override {
    if (!running_) return;
    std::lock_guard guard(shared_->lock);
    shared_->render = nullptr;
    running_ = false;
  }

 private:
  std::shared_ptr<Shared> shared_;
  double rate_;
  RenderHandler render_;
  bool running_ = false;
};

SimulatedAudioOutput::SimulatedAudioOutput() : shared_(std::make_shared<Shared>()) {}

SimulatedAudioOutput::~SimulatedAudioOutput() = default;

std::unique_ptr<OutputStream> SimulatedAudioOutput::openStream(double sampleRate, RenderHandler render) {
  return std::make_unique<Stream>(shared_, sampleRate, std::move(render));
}

std::vector<float> SimulatedAudioOutput::pull(std::size_t frames) {
  std::lock_guard guard(shared_->lock);
  if (!shared_->render) return {};
  std::vector<float> block(frames);
  shared_->render(block);
  shared_->played.insert(shared_->played.end(), block.begin(), block.end());
  return block;
}

std::vector<float> SimulatedAudioOutput::played() const {
  std::lock_guard guard(shared_->lock);
  return shared_->played;
}

double SimulatedAudioOutput::sampleRate() const {
  std::lock_guard guard(shared_->lock);
  return shared_->sampleRate;
}

bool SimulatedAudioOutput::isRunning() const {
  std::lock_guard guard(shared_->lock);
  return static_cast<bool>(shared_->render);
}

}  // namespace tolva::Platform

#include "SpeechDetection/SileroFrameScorer.hpp"

#include <algorithm>
#include <stdexcept>

namespace tolva::SpeechDetection {
namespace {

using SileroVad::SileroVadNetwork;

// Frames handed to the network at once: enough for its matrix products to
// run at speed, few enough to keep the working memory small whatever the
// caller's block.
constexpr std::size_t framesPerBatch = 32;

}  // namespace

SileroFrameScorer::SileroFrameScorer(const std::filesystem::path& modelFile, std::size_t frameSamples)
    : network_(modelFile), frameSamples_(frameSamples) {
  if (frameSamples == 0 || frameSamples % SileroVadNetwork::stepSamples != 0) {
    throw std::invalid_argument("a frame must be a whole number of network steps");
  }
}

std::vector<float> SileroFrameScorer::scoreFrames(std::span<const float> block,
                                                  SileroVad::SileroVadState& state) const {
  constexpr std::size_t step = SileroVadNetwork::stepSamples;
  const std::size_t frames = (block.size() + frameSamples_ - 1) / frameSamples_;
  std::vector<float> results;
  results.reserve(frames);
  for (std::size_t first = 0; first < frames; first += framesPerBatch) {
    const std::size_t begin = first * frameSamples_;
    const std::size_t end = std::min(block.size(), (first + framesPerBatch) * frameSamples_);
    std::vector<float> batch(block.begin() + static_cast<std::ptrdiff_t>(begin),
                             block.begin() + static_cast<std::ptrdiff_t>(end));
    batch.resize((batch.size() + step - 1) / step * step, 0.0f);
    const std::vector<float> steps = network_.score(batch, state);
    const std::size_t stepsPerFrame = frameSamples_ / step;
    for (std::size_t from = 0; from < steps.size(); from += stepsPerFrame) {
      const std::size_t to = std::min(steps.size(), from + stepsPerFrame);
      float sum = 0;
      for (std::size_t i = from; i < to; ++i) sum += steps[i];
      results.push_back(sum / static_cast<float>(to - from));
    }
  }
  return results;
}

}  // namespace tolva::SpeechDetection

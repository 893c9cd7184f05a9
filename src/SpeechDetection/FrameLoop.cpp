#include "SpeechDetection/FrameLoop.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "SpeechDetection/SpeechDetectionError.hpp"

namespace tolva::SpeechDetection {

std::vector<float> scoreFrames(TolvaCore::PCMSource& source, std::int64_t frameSamples,
                               std::int64_t framesPerBlock, const TolvaCore::ProgressHandler& progress,
                               const TolvaCore::StopToken& stop, const BlockScorer& scoreBlock) {
  if (frameSamples < 1) throw std::invalid_argument("a frame must hold at least one sample");
  const std::int64_t total = source.frameCount();
  std::vector<float> results;
  if (total > 0) results.reserve(static_cast<std::size_t>((total - 1) / frameSamples + 1));
  if (progress) progress(0.0);
  // A block never needs to be longer than the sound, and so never overflows.
  const std::int64_t framesPerRead =
      std::min(std::max<std::int64_t>(framesPerBlock, 1), std::numeric_limits<std::int64_t>::max() / frameSamples);
  const std::int64_t block = frameSamples * framesPerRead;
  for (std::int64_t start = 0; start < total;) {
    TolvaCore::throwIfStopped(stop);
    const std::int64_t readEnd = start + std::min(block, total - start);
    const std::vector<float> samples = source.readFrames(start, readEnd);
    const auto got = static_cast<std::int64_t>(samples.size());
    if (got != readEnd - start) throw SpeechDetectionError::shortRead(readEnd - start, got);
    const std::vector<float> scores = scoreBlock(samples);
    results.insert(results.end(), scores.begin(), scores.end());
    if (progress) progress(static_cast<double>(readEnd) / static_cast<double>(total));
    start = readEnd;
  }
  return results;
}

}  // namespace tolva::SpeechDetection

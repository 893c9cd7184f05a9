#include "SpeechDetection/SileroSpeechDetector.hpp"

#include <algorithm>
#include <utility>

#include "SpeechDetection/FrameLoop.hpp"
#include "SpeechDetection/SpeechDetectionError.hpp"

namespace tolva::SpeechDetection {

SileroSpeechDetector::SileroSpeechDetector(std::filesystem::path modelsDirectory, std::int64_t framesPerBlock)
    : modelsDirectory_(std::move(modelsDirectory)), framesPerBlock_(std::max<std::int64_t>(framesPerBlock, 1)) {}

std::filesystem::path SileroSpeechDetector::modelURL(const std::filesystem::path& modelsDirectory) {
  return modelsDirectory / "silero-vad" / "silero_vad_v6.onnx";
}

bool SileroSpeechDetector::isModelPresent(const std::filesystem::path& modelsDirectory) {
  std::error_code error;
  return std::filesystem::exists(modelURL(modelsDirectory), error);
}

void SileroSpeechDetector::downloadModel(const std::filesystem::path& modelsDirectory,
                                         SileroModelDownloading& downloader,
                                         const TolvaCore::ProgressHandler& progress) {
  if (!isModelPresent(modelsDirectory)) downloader.downloadSileroModel(modelsDirectory, progress);
  if (progress) progress(1.0);
}

void SileroSpeechDetector::prepare() {
  executor_.submit([this] { loadedManager(); }).get();
}

void SileroSpeechDetector::unload() {
  executor_.submit([this] { manager_.reset(); }).get();
}

TolvaCore::SpeechProbabilities SileroSpeechDetector::speechProbabilities(TolvaCore::PCMSource& source,
                                                                         const TolvaCore::ProgressHandler& progress,
                                                                         const TolvaCore::StopToken& stop) {
  return executor_
      .submit([&] {
        const double rate = source.sampleRate();
        if (rate != 16000.0) throw SpeechDetectionError::unsupportedSampleRate(rate);
        const std::shared_ptr<const SileroFrameScorer> scorer = loadedManager();
        SileroVad::SileroVadState stream;
        std::vector<float> probabilities =
            scoreFrames(source, frameSamples, framesPerBlock_, progress, stop,
                        [&](std::span<const float> block) { return scorer->scoreFrames(block, stream); });
        return TolvaCore::SpeechProbabilities{frameTicks, std::move(probabilities)};
      })
      .get();
}

std::shared_ptr<const SileroFrameScorer> SileroSpeechDetector::loadedManager() {
  if (manager_) return manager_;
  if (!isModelPresent(modelsDirectory_)) throw SpeechDetectionError::modelMissing(modelURL(modelsDirectory_));
  manager_ = std::make_shared<const SileroFrameScorer>(modelURL(modelsDirectory_), frameSamples);
  return manager_;
}

}  // namespace tolva::SpeechDetection

#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "SpeechDetection/SileroFrameScorer.hpp"
#include "SpeechDetection/SileroModelDownloading.hpp"
#include "TolvaCore/SerialExecutor.hpp"
#include "TolvaCore/SpeechDetecting.hpp"

namespace tolva::SpeechDetection {

// The speech detector: one speech probability per frame of 4096 samples
// (0.256 s) of a 16 kHz source, from the Silero VAD network. The model is the
// network's ONNX file "silero_vad_v6.onnx" in the folder "silero-vad" below
// the shared models folder; it is loaded on first use and kept until
// `unload()`. Every operation runs on the detector's own executor, one at a
// time; the blocking calls wait for it and must not be made from the
// detector's progress handler.
class SileroSpeechDetector final : public TolvaCore::SpeechDetecting {
 public:
  static constexpr std::int64_t frameSamples = 4096;
  static constexpr TolvaCore::Ticks frameTicks = 12288;  // 4096 samples at 16 kHz, in 1/48,000 s

  // Stores the folder and the frames per read (below 1 counts as 1); loads
  // nothing and touches nothing on disk.
  SileroSpeechDetector(std::filesystem::path modelsDirectory, std::int64_t framesPerBlock);

  // The model file below a models folder.
  static std::filesystem::path modelURL(const std::filesystem::path& modelsDirectory);
  // Whether the model file exists there; its content is not checked.
  static bool isModelPresent(const std::filesystem::path& modelsDirectory);
  // Makes sure the model is in `modelsDirectory`: fetches it through
  // `downloader` unless present, passing its progress on, then reports 1.0.
  // A failed download is passed on and nothing more is reported.
  static void downloadModel(const std::filesystem::path& modelsDirectory, SileroModelDownloading& downloader,
                            const TolvaCore::ProgressHandler& progress);

  // Loads the model ahead of the first detection. Throws
  // SpeechDetectionError::modelMissing when the file is absent (checked again
  // on the next call), SileroVad::SileroVadError when it cannot be used.
  void prepare();
  // Drops the loaded model; the next use loads it again.
  void unload();

  // One probability per frame (frame k from sample 4096·k; the count is the
  // frame count divided by 4096, rounded up), each call from a fresh stream,
  // with frameTicks as the hop. Reads the source in blocks of the frames per
  // read, reports 0 before the first read and the fraction read after each
  // block, runs `progress` on the detector's executor. Throws, in this order
  // of checks: SpeechDetectionError::unsupportedSampleRate unless the rate is
  // exactly 16000 (before loading or reading anything); what prepare()
  // throws; CancellationError when `stop` is requested before a block;
  // SpeechDetectionError::shortRead, or the source's failure, for a read.
  TolvaCore::SpeechProbabilities speechProbabilities(TolvaCore::PCMSource& source,
                                                     const TolvaCore::ProgressHandler& progress,
                                                     const TolvaCore::StopToken& stop) override;

 private:
  std::shared_ptr<const SileroFrameScorer> loadedManager();

  const std::filesystem::path modelsDirectory_;
  const std::int64_t framesPerBlock_;
  std::shared_ptr<const SileroFrameScorer> manager_;  // touched only on the executor
  TolvaCore::SerialExecutor executor_;                // last: stops before the members go
};

}  // namespace tolva::SpeechDetection

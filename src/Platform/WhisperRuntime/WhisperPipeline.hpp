#pragma once
// The Whisper runtime: loads a checkpoint's three stages and its tokenizer,
// and transcribes 16 kHz mono samples window by window, decoding each window
// with temperature fallback through the installed text decoder and cutting
// it into segments through the installed segment seeker.
// One transcription at a time: the text decoder's filters are shared state.
#include "Platform/WhisperRuntime/AudioEncoder.hpp"
#include "Platform/WhisperRuntime/DecodingOptions.hpp"
#include "Platform/WhisperRuntime/MelSpectrogram.hpp"
#include "Platform/WhisperRuntime/SegmentSeeking.hpp"
#include "Platform/WhisperRuntime/TextDecoding.hpp"
#include "Platform/WhisperRuntime/TranscriptionResult.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace tolva::WhisperRuntime {

struct WhisperPipelineConfig {
  std::filesystem::path modelFolder;
  std::optional<std::filesystem::path> tokenizerFolder;  // absent: the model folder
  std::shared_ptr<TextDecoding> textDecoder;              // absent: a WhisperTextDecoder
  std::vector<std::shared_ptr<LogitsFiltering>> logitsFilters;  // installed in the text decoder
  std::shared_ptr<SegmentSeeking> segmentSeeker;          // absent: a SegmentSeeker
};

class WhisperPipeline {
 public:
  // Reads nothing from disk.
  explicit WhisperPipeline(WhisperPipelineConfig config);

  // Loads the mel spectrogram, the encoder, the decoder and "tokenizer.json".
  // Throws WhisperRuntimeError (fileMissing, fileTruncated, malformedFile,
  // tensorMissing, tensorShapeMismatch, tokenizerMismatch, …); on failure
  // nothing stays loaded.
  void loadModels();
  // Releases the stages and the tokenizer; the text decoder and seeker stay.
  void unloadModels();
  bool isLoaded() const { return encoder_ != nullptr; }

  TextDecoding& textDecoder() { return *textDecoder_; }
  const SegmentSeeking& segmentSeeker() const { return *segmentSeeker_; }
  std::shared_ptr<const WhisperTokenizer> tokenizer() const { return textDecoder_->tokenizer(); }

  // Any number of samples; windows of up to 30 s follow the seek points, and a
  // new window starts only while more than `options.windowClipTime` seconds
  // remain. No samples give one empty result. Throws modelNotLoaded,
  // tokenizerUnavailable, decoderInputPreparation (a language without a token).
  std::vector<TranscriptionResult> transcribe(const std::vector<float>& samples, const DecodingOptions& options);

 private:
  std::vector<std::int64_t> promptFor(const std::string& language, const DecodingOptions& options) const;

  WhisperPipelineConfig config_;
  std::shared_ptr<TextDecoding> textDecoder_;
  std::shared_ptr<SegmentSeeking> segmentSeeker_;
  std::optional<MelSpectrogram> melSpectrogram_;
  std::shared_ptr<const AudioEncoder> encoder_;
};

}  // namespace tolva::WhisperRuntime

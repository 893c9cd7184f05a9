#pragma once
// A Whisper checkpoint on disk: "config.json" and "model.safetensors" (plus
// the optional "generation_config.json"). Each network stage loads on its
// own, so a caller can load and time them one by one.
#include "Platform/WhisperRuntime/AudioEncoder.hpp"
#include "Platform/WhisperRuntime/MelSpectrogram.hpp"
#include "Platform/WhisperRuntime/TextDecoder.hpp"

#include <filesystem>
#include <string_view>
#include <vector>

namespace tolva::WhisperRuntime {

enum class ModelStage { melSpectrogram, audioEncoder, textDecoder };

// "MelSpectrogram", "AudioEncoder", "TextDecoder".
std::string_view stageName(ModelStage stage);

class WhisperModelFolder {
 public:
  explicit WhisperModelFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& path() const { return folder_; }

  // The files a stage needs that are not there, in a fixed order; reads nothing.
  std::vector<std::filesystem::path> missingFiles(ModelStage stage) const;

  // Each reads "config.json" and the stage's tensors. Throws WhisperRuntimeError
  // (fileMissing, fileTruncated, malformedFile, tensorMissing, tensorShapeMismatch, …).
  MelSpectrogram loadMelSpectrogram() const;
  AudioEncoder loadAudioEncoder() const;
  TextDecoder loadTextDecoder() const;

 private:
  std::filesystem::path folder_;
};

}  // namespace tolva::WhisperRuntime

#include "Platform/WhisperRuntime/WhisperModelFolder.hpp"

#include "Platform/WhisperRuntime/CheckpointWeights.hpp"

namespace tolva::WhisperRuntime {

std::string_view stageName(ModelStage stage) {
  switch (stage) {
    case ModelStage::melSpectrogram: return "MelSpectrogram";
    case ModelStage::audioEncoder: return "AudioEncoder";
    case ModelStage::textDecoder: return "TextDecoder";
  }
  return "";
}

std::vector<std::filesystem::path> WhisperModelFolder::missingFiles(ModelStage stage) const {
  std::vector<std::filesystem::path> needed{folder_ / "config.json"};
  if (stage != ModelStage::melSpectrogram) needed.push_back(folder_ / "model.safetensors");
  std::vector<std::filesystem::path> missing;
  for (auto& path : needed) {
    if (!std::filesystem::is_regular_file(path)) missing.push_back(std::move(path));
  }
  return missing;
}

MelSpectrogram WhisperModelFolder::loadMelSpectrogram() const {
  return MelSpectrogram(WhisperConfig::load(folder_).numMelBins);
}

AudioEncoder WhisperModelFolder::loadAudioEncoder() const {
  return AudioEncoder(WhisperConfig::load(folder_), openWeights(folder_ / "model.safetensors"));
}

TextDecoder WhisperModelFolder::loadTextDecoder() const {
  return TextDecoder(WhisperConfig::load(folder_), openWeights(folder_ / "model.safetensors"));
}

}  // namespace tolva::WhisperRuntime

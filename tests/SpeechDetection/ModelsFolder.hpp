#pragma once
#include <filesystem>

namespace tolva::SpeechDetection {

// The network file that tools/install-deps.sh places beside the sources.
inline std::filesystem::path installedModelFile() {
  return std::filesystem::path(TOLVA_SOURCE_DIR) / ".deps/silero_vad_v6.onnx";
}

// Copies the installed network file to `modelFile`, making its folder.
inline void installModel(const std::filesystem::path& modelFile) {
  std::filesystem::create_directories(modelFile.parent_path());
  std::filesystem::copy_file(installedModelFile(), modelFile, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace tolva::SpeechDetection

#pragma once
#include <filesystem>
#include <string>
#include <unistd.h>

namespace tolva::SpeechDetection {

// The network file that tools/install-deps.sh places beside the sources.
inline std::filesystem::path installedModelFile() {
  return std::filesystem::path(TOLVA_SOURCE_DIR) / ".deps/silero_vad_v6.onnx";
}

// A private temporary folder, removed with the object.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + "-" +
                                                        std::to_string(counter()++))) {
    std::filesystem::create_directories(path_);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path_); }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  static int& counter() {
    static int next = 0;
    return next;
  }
  std::filesystem::path path_;
};

// Copies the installed network file to `modelFile`, making its folder.
inline void installModel(const std::filesystem::path& modelFile) {
  std::filesystem::create_directories(modelFile.parent_path());
  std::filesystem::copy_file(installedModelFile(), modelFile, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace tolva::SpeechDetection

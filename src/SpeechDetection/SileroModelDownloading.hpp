#pragma once
#include <filesystem>

#include "TolvaCore/ProgressHandler.hpp"

namespace tolva::SpeechDetection {

// What the speech detector needs of the model hub client: fetching the
// repository that holds the Silero VAD model into a models folder, where it
// lands in the subfolder "silero-vad". Reports fractions of the transfer to
// `progress`; throws the client's own error.
class SileroModelDownloading {
 public:
  virtual ~SileroModelDownloading() = default;
  virtual void downloadSileroModel(const std::filesystem::path& modelsDirectory,
                                   const TolvaCore::ProgressHandler& progress) = 0;
};

}  // namespace tolva::SpeechDetection

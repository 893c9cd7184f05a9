#pragma once
#include <filesystem>

#include "TolvaCore/ProgressHandler.hpp"

namespace tolva::SpeakerSeparation {

// What the separator needs of the model hub client: fetching the repository
// of the speaker diarization models into a models folder, where its files
// land in the subfolder "speaker-diarization". Reports fractions of the
// transfer to `progress`; throws the client's own error.
class SeparationModelDownloading {
 public:
  virtual ~SeparationModelDownloading() = default;
  virtual void downloadSeparationModels(const std::filesystem::path& modelsDirectory,
                                        const TolvaCore::ProgressHandler& progress) = 0;
};

}  // namespace tolva::SpeakerSeparation

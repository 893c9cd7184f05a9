// Where the separation models lie, whether they are there, and fetching them.
#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "Platform/DiarizationRuntime/PldaParameters.hpp"
#include "SpeakerSeparation/PyannoteSpeakerSeparator.hpp"
#include "SpeakerSeparation/SpeakerSeparationError.hpp"

namespace tolva::SpeakerSeparation {

using DiarizationRuntime::DiarizationError;
using DiarizationRuntime::ModelSet;

std::filesystem::path PyannoteSpeakerSeparator::modelFolder(const std::filesystem::path& modelsDirectory) {
  return modelsDirectory / "speaker-diarization";
}

std::vector<std::filesystem::path> PyannoteSpeakerSeparator::modelFiles(const std::filesystem::path& modelsDirectory) {
  std::vector<std::filesystem::path> files;
  for (const char* name : ModelSet::fileNames) files.push_back(modelFolder(modelsDirectory) / name);
  return files;
}

std::vector<std::filesystem::path> PyannoteSpeakerSeparator::missingModelFiles(
    const std::filesystem::path& modelsDirectory) {
  return ModelSet::missingFiles(modelFolder(modelsDirectory));
}

bool PyannoteSpeakerSeparator::isModelPresent(const std::filesystem::path& modelsDirectory) {
  return missingModelFiles(modelsDirectory).empty();
}

std::vector<double> PyannoteSpeakerSeparator::readSpeakerParameters(const std::filesystem::path& file) {
  try {
    return DiarizationRuntime::readPldaPsi(file);
  } catch (const DiarizationError& error) {
    // Callers learn which file is broken, not how.
    if (error.kind() == DiarizationError::Case::unreadablePldaParameters) {
      throw SpeakerSeparationError::unreadableSpeakerParameters(file);
    }
    throw;
  }
}

void PyannoteSpeakerSeparator::downloadModels(const std::filesystem::path& modelsDirectory,
                                              SeparationModelDownloading& downloader,
                                              const TolvaCore::ProgressHandler& progress) {
  if (!isModelPresent(modelsDirectory)) downloader.downloadSeparationModels(modelsDirectory, progress);
  if (progress) progress(1.0);
}

std::shared_ptr<const ModelSet> PyannoteSpeakerSeparator::keptModels() {
  if (models_) return models_;
  auto missing = missingModelFiles(modelsDirectory_);
  if (!missing.empty()) throw SpeakerSeparationError::modelsMissing(std::move(missing));
  const auto folder = modelFolder(modelsDirectory_);
  try {
    models_ = ModelSet::load(folder);
  } catch (const DiarizationError& error) {
    // The parameter file is the separator's to report; network failures stay the runtime's.
    if (error.kind() == DiarizationError::Case::unreadablePldaParameters) {
      throw SpeakerSeparationError::unreadableSpeakerParameters(folder / "plda-parameters.json");
    }
    throw;
  }
  return models_;
}

}  // namespace tolva::SpeakerSeparation

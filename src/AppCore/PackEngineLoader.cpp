#include "AppCore/PackEngineLoader.hpp"

#include "LanguagePacks/PackManifest.hpp"

#include <array>
#include <string>

namespace tolva::AppCore {

namespace fs = std::filesystem;

namespace {

// Frames the detector reads at a time.
constexpr std::int64_t detectorFramesPerBlock = 32;

// `subfolder` of the pack's model folder, once every file the recogniser will
// read there is known to stay inside the model folder: a link planted in an
// installed pack must not make the runtime load a file from elsewhere.
template <std::size_t N>
fs::path checkedFolder(const fs::path& modelFolder, const std::string& subfolder,
                       const std::array<const char*, N>& files) {
  for (const auto* name : files) LanguagePacks::PackManifest::File{subfolder + "/" + name, 0, {}}.location(modelFolder);
  return modelFolder / subfolder;
}

}  // namespace

PackEngineSet loadPackEngines(const ModelFiles& models, const LanguagePacks::LanguagePack& pack,
                              const TolvaCore::StopToken& stop, const PackEngineLoading& loading) {
  const auto report = [&](double fraction) { if (loading.onProgress) loading.onProgress(fraction); };
  const auto folder = models.packs->modelDirectory(pack);
  Recognition::WhisperRecognizer::Configuration configuration;
  configuration.modelFolder = checkedFolder(folder, "whisper", Recognition::WhisperRecognizer::modelFiles);
  configuration.modelID = pack.modelID;
  // The tokenizer comes with the model unless the pack names a repository of
  // its own, which the downloader fetched into "tokenizer".
  configuration.tokenizerFolder = checkedFolder(folder, pack.tokenizerRepository ? "tokenizer" : "whisper",
                                                Recognition::WhisperRecognizer::tokenizerFiles);
  configuration.onStage = loading.onStage;

  PackEngineSet engines{std::make_unique<Recognition::WhisperRecognizer>(configuration),
                        std::make_unique<SpeechDetection::SileroSpeechDetector>(models.sharedDirectory, detectorFramesPerBlock),
                        std::make_unique<SpeakerSeparation::PyannoteSpeakerSeparator>(models.sharedDirectory)};
  engines.recognizer->prepare([&](double fraction) { report(fraction * 2 / 3); }, stop);
  TolvaCore::throwIfStopped(stop);
  engines.detector->prepare();
  report(0.75);
  TolvaCore::throwIfStopped(stop);
  engines.separator->prepare();
  report(1);
  return engines;
}

}  // namespace tolva::AppCore

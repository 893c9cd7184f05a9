#include "JobCenter/PackEngines.hpp"

#include "LanguagePacks/PackManifest.hpp"
#include "Recognition/WhisperRecognizer.hpp"
#include "SpeakerSeparation/PyannoteSpeakerSeparator.hpp"
#include "SpeechDetection/SileroSpeechDetector.hpp"

#include <array>

namespace tolva::JobCenter {

namespace fs = std::filesystem;

namespace {

// Frames the detector reads at a time.
constexpr std::int64_t detectorFramesPerBlock = 32;

// `subfolder` of the pack's model folder, once every file the recogniser will
// read there is known to stay inside it: a link planted in an installed pack
// must not make the runtime load a file from elsewhere.
template <std::size_t N>
fs::path checkedFolder(const fs::path& modelFolder, const std::string& subfolder,
                       const std::array<const char*, N>& files) {
  for (const auto* name : files) LanguagePacks::PackManifest::File{subfolder + "/" + name, 0, {}}.location(modelFolder);
  return modelFolder / subfolder;
}

}  // namespace

JobEngine::JobEngines PackEngines::engines(const LanguagePacks::LanguagePack& pack, const AppCore::ModelFiles& models,
                                           const TolvaCore::StopToken& stop) {
  if (packID_ == pack.id) return engines_;
  packID_.reset();
  const auto folder = models.packs->modelDirectory(pack);
  Recognition::WhisperRecognizer::Configuration configuration;
  configuration.modelFolder = checkedFolder(folder, "whisper", Recognition::WhisperRecognizer::modelFiles);
  configuration.modelID = pack.modelID;
  // A pack that names a tokenizer repository of its own has it in "tokenizer".
  configuration.tokenizerFolder = checkedFolder(folder, pack.tokenizerRepository ? "tokenizer" : "whisper",
                                                Recognition::WhisperRecognizer::tokenizerFiles);
  auto recognizer = std::make_shared<Recognition::WhisperRecognizer>(configuration);
  auto detector = std::make_shared<SpeechDetection::SileroSpeechDetector>(models.sharedDirectory, detectorFramesPerBlock);
  auto separator = std::make_shared<SpeakerSeparation::PyannoteSpeakerSeparator>(models.sharedDirectory);
  recognizer->prepare([](double) {}, stop);
  TolvaCore::throwIfStopped(stop);
  detector->prepare();
  TolvaCore::throwIfStopped(stop);
  separator->prepare();
  engines_ = {std::move(detector), std::move(separator), std::move(recognizer), {}};
  packID_ = pack.id;
  return engines_;
}

}  // namespace tolva::JobCenter

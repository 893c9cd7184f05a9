#pragma once
// The models of a real job that the tests make: a language pack installed
// with the Whisper runtime's small random-weight checkpoint, and a shared
// models folder with the Silero speech detector and the speaker
// separator's random-weight fixture models.
#include "LanguagePacks/PackLibrary.hpp"
#include "Recognition/Fixtures.hpp"
#include "SpeakerSeparation/ModelFixture.hpp"
#include "SpeakerSeparation/PyannoteSpeakerSeparator.hpp"
#include "SpeechDetection/ModelsFolder.hpp"
#include "SpeechDetection/SileroSpeechDetector.hpp"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tolva::JobCenter::Testing {

// Puts `files` (relative path → source file) into the pack's model folder.
struct CopyingDownloader : LanguagePacks::PackDownloading {
  std::vector<std::pair<std::string, std::filesystem::path>> files;
  void download(const LanguagePacks::LanguagePack&, const std::filesystem::path& modelFolder, Progress) override {
    for (const auto& [name, source] : files) {
      std::filesystem::create_directories((modelFolder / name).parent_path());
      std::filesystem::copy_file(source, modelFolder / name, std::filesystem::copy_options::overwrite_existing);
    }
  }
  bool canPause(const LanguagePacks::LanguagePack&) const override { return false; }
};

// Installs `pack` (in place of any installed copy) with the random-weight
// checkpoint, copied through `scratch` first.
inline void installRandomWeightPack(LanguagePacks::PackLibrary& packs, const LanguagePacks::LanguagePack& pack,
                                    const std::filesystem::path& scratch) {
  const auto checkpoint = scratch / "checkpoint";
  Recognition::testing::copyCheckpoint(Recognition::testing::Checkpoint::half80, checkpoint);
  CopyingDownloader downloader;
  for (const char* name : {"config.json", "generation_config.json", "model.safetensors", "tokenizer.json"})
    downloader.files.push_back({std::string("whisper/") + name, checkpoint / name});
  if (pack.tokenizerRepository) downloader.files.push_back({"tokenizer/tokenizer.json", checkpoint / "tokenizer.json"});
  packs.remove(pack);
  packs.install(pack, downloader);
}

// Fills the shared models folder; the speech detector's network is the one
// tools/install-deps.sh places beside the sources.
inline void installSharedModels(const std::filesystem::path& shared) {
  SpeechDetection::installModel(SpeechDetection::SileroSpeechDetector::modelURL(shared));
  std::filesystem::copy(SpeakerSeparation::testing::fixtureModels() / "speaker-diarization",
                        SpeakerSeparation::PyannoteSpeakerSeparator::modelFolder(shared),
                        std::filesystem::copy_options::recursive);
}

}  // namespace tolva::JobCenter::Testing

#pragma once
// What preparation tests share: the small random-weight checkpoint as a pack,
// the shared detector and separator models, and the kinds of logged events.
#include "AppCore/AppDiagnostics.hpp"
#include "AppCore/FakeSystemFacts.hpp"
#include "LanguagePacks/PackDownloading.hpp"
#include "LanguagePacks/PackManifest.hpp"
#include "TolvaCore/PrivateFiles.hpp"
#include "Recognition/Fixtures.hpp"
#include "SpeakerSeparation/ModelFixture.hpp"
#include "SpeakerSeparation/PyannoteSpeakerSeparator.hpp"
#include "SpeechDetection/ModelsFolder.hpp"
#include "SpeechDetection/SileroSpeechDetector.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace tolva::AppCore::testing {

// A hosted pack of the "tiny" checkpoint, in English.
inline LanguagePacks::LanguagePack tinyPack(const std::string& id = "tiny-en") {
  LanguagePacks::LanguagePack pack;
  pack.id = id;
  pack.modelID = "tiny";
  pack.language = TolvaCore::LanguageCode("en");
  pack.source.value = LanguagePacks::PackSource::Hosted{"https://example.invalid", "tiny"};
  return pack;
}

// Puts the speech detector's and the separator's models into a shared folder.
inline void installSharedModels(const std::filesystem::path& shared) {
  SpeechDetection::installModel(SpeechDetection::SileroSpeechDetector::modelURL(shared));
  std::filesystem::copy(SpeakerSeparation::testing::fixtureModels() / "speaker-diarization",
                        SpeakerSeparation::PyannoteSpeakerSeparator::modelFolder(shared),
                        std::filesystem::copy_options::recursive);
}

// Serves the shared models below `root` as the model server lays them out:
// each folder with its manifest.
inline void publishSharedModels(const std::filesystem::path& root) {
  installSharedModels(root);
  for (const char* folder : {"silero-vad", "speaker-diarization"}) {
    const auto manifest = LanguagePacks::PackManifest::describingFolder(root / folder);
    TolvaCore::writePrivateFileAtomically(root / folder / "manifest.json", manifest.toJson().dump());
  }
}

// Installs whatever `fill` puts into the model folder, without a network.
struct LocalDownloader final : LanguagePacks::PackDownloading {
  std::function<void(const std::filesystem::path& modelFolder)> fill = [](const std::filesystem::path& modelFolder) {
    Recognition::testing::copyCheckpoint(Recognition::testing::Checkpoint::half80, modelFolder / "whisper");
  };
  void download(const LanguagePacks::LanguagePack&, const std::filesystem::path& modelFolder, Progress) override {
    fill(modelFolder);
  }
  bool canPause(const LanguagePacks::LanguagePack&) const override { return false; }
};

// A diagnostics holder keeping its log in `folder`, with one launch begun.
inline std::unique_ptr<AppDiagnostics> diagnosticsIn(const std::filesystem::path& folder) {
  auto diagnostics = std::make_unique<AppDiagnostics>(folder, std::make_shared<FakeSystemFacts>(), ApplicationInfo{});
  diagnostics->start();
  return diagnostics;
}

// The logged events after the launch.
inline std::vector<AppServices::DiagnosticEvent> loggedEvents(const AppDiagnostics& diagnostics) {
  auto events = diagnostics.makeReport("", {}, {}, {}).events;
  std::erase_if(events, [](const auto& event) { return event.kind == AppServices::DiagnosticEvent::Kind::appLaunched; });
  return events;
}

inline std::vector<AppServices::DiagnosticEvent::Kind> kinds(const std::vector<AppServices::DiagnosticEvent>& events) {
  std::vector<AppServices::DiagnosticEvent::Kind> result;
  for (const auto& event : events) result.push_back(event.kind);
  return result;
}

}  // namespace tolva::AppCore::testing

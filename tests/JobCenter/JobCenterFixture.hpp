#pragma once
// A library of its own for each test (folders under a temporary root, an
// unlocked vault, an in-memory record store, an installed pack) and a job
// center over it with instant speech engines and audio services, a thermal
// state and a sleep inhibitor that the test drives.
#include "AppCore/SpeedRecords.hpp"
#include "AppServices/AppPaths.hpp"
#include "AppServices/AudioStore.hpp"
#include "AppServices/SessionService.hpp"
#include "AudioIO/PCMFileWriter.hpp"
#include "JobCenter/JobCenter.hpp"
#include "JobCenter/RandomWeightModels.hpp"
#include "JobEngine/JobFixture.hpp"
#include "LanguagePacks/PackCatalog.hpp"
#include "LanguagePacks/PackLibrary.hpp"
#include "Platform/SleepInhibitor/MemorySleepInhibitor.hpp"
#include "Platform/ThermalState/ThermalState.hpp"
#include "Records/RecordsStore.hpp"
#include "ScreenRuntime/SystemScreenClock.hpp"
#include "Support/EventLoop.hpp"
#include "Support/TempFolder.hpp"
#include "Vault/InMemoryKeyStore.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tolva::JobCenter::Testing {

using TolvaCore::Uuid;
namespace fs = std::filesystem;

// The same scripted engines for every job, counting the jobs that asked.
struct InstantEngines : SpeechEngineSource {
  std::shared_ptr<JobEngine::Testing::ScriptedDetector> detector =
      std::make_shared<JobEngine::Testing::ScriptedDetector>();
  std::shared_ptr<JobEngine::Testing::ScriptedSeparator> separator =
      std::make_shared<JobEngine::Testing::ScriptedSeparator>();
  std::shared_ptr<JobEngine::Testing::ScriptedRecognizer> recognizer =
      std::make_shared<JobEngine::Testing::ScriptedRecognizer>();
  std::atomic<int> asked{0};

  JobEngine::JobEngines engines(const LanguagePacks::LanguagePack&, const AppCore::ModelFiles&,
                                const TolvaCore::StopToken&) override {
    ++asked;
    return {detector, separator, recognizer, {}};
  }
};

class JobCenterTest : public ::testing::Test {
 protected:
  static constexpr TolvaCore::Ticks recordingTicks = 3 * 48'000;

  TempFolder temp;
  AppServices::AppPaths paths{temp.path() / "Tolva"};
  std::shared_ptr<Vault::Vault> vault = unlockedVault();
  std::shared_ptr<Records::RecordsStore> records = Records::RecordsStore::inMemory(vault);
  AppServices::AudioStore audio{records, vault, paths};
  Uuid folderID;
  std::shared_ptr<LanguagePacks::PackLibrary> packs =
      std::make_shared<LanguagePacks::PackLibrary>(temp.path() / "packs", "test build");
  std::shared_ptr<JobEngine::Testing::ScriptedTriage> triage = std::make_shared<JobEngine::Testing::ScriptedTriage>();
  std::shared_ptr<JobEngine::Testing::ScriptedConditioning> conditioning =
      std::make_shared<JobEngine::Testing::ScriptedConditioning>();
  std::shared_ptr<InstantEngines> engines = std::make_shared<InstantEngines>();
  // What the center's jobs use; a test may put real ones here and make the center again.
  std::shared_ptr<SpeechEngineSource> engineSource = engines;
  JobEngine::JobAudio jobAudio{triage, conditioning};
  std::shared_ptr<AppCore::SpeedRecords> speeds;
  std::shared_ptr<Platform::ManualThermalState> thermal = std::make_shared<Platform::ManualThermalState>();
  std::shared_ptr<Platform::MemorySleepInhibitor> sleep = std::make_shared<Platform::MemorySleepInhibitor>();
  std::shared_ptr<ScreenRuntime::SystemScreenClock> clock = std::make_shared<ScreenRuntime::SystemScreenClock>();
  bool libraryOpen = true;
  std::unique_ptr<JobCenter> center;
  std::vector<Uuid> endOrder;  // sessions in the order their jobs ended
  bool currentAtChange = false;

  JobCenterTest() {
    paths.createFolders();
    folderID = records
                   ->createFolder(TolvaCore::FolderKind::patient, "P-1", "Folder", TolvaCore::LanguageCode("en"), {},
                                  std::nullopt, "", Uuid::random(), TolvaCore::Date{1000})
                   .id;
    installPack();
    triage->totalTicks = recordingTicks;
    engines->detector->probabilities["working.caf"] =
        JobEngine::Testing::speechFrames(recordingTicks, {{0.5, 2.5}});
    makeCenter();
  }

  // The multilingual pack, with a stand-in for its weights.
  void installPack() {
    CopyingDownloader downloader;
    const auto weights = temp.path() / "weights";
    std::ofstream(weights) << "weights";
    downloader.files = {{"whisper/model.safetensors", weights}};
    packs->install(LanguagePacks::PackCatalog::multilingual(), downloader);
  }

  static std::shared_ptr<Vault::Vault> unlockedVault() {
    auto made = std::make_shared<Vault::Vault>(std::make_shared<Vault::InMemoryKeyStore>());
    made->createMasterKey();
    return made;
  }

  JobPlatform platform() {
    return {sleep, thermal, speeds, engineSource, clock, std::chrono::milliseconds(10)};
  }

  std::optional<JobContext> context() {
    if (!libraryOpen) return std::nullopt;
    AppServices::SessionService service(records, audio, paths, jobAudio);
    return JobContext{service, records, AppCore::ModelFiles{packs, temp.path() / "shared"}, false};
  }

  // A new center, as after a restart. Its change hook notes the order in
  // which jobs end, and whether a job was still current at that moment.
  void makeCenter() {
    center.reset();
    center = std::make_unique<JobCenter>(platform(), [this] { return context(); });
    center->onChange = [this] {
      if (center->current()) currentAtChange = true;
      for (const auto& [session, progress] : center->progress())
        if (ended(session) && std::find(endOrder.begin(), endOrder.end(), session) == endOrder.end())
          endOrder.push_back(session);
    };
  }

  // A stored conversation of one speaker with three seconds of sealed sound,
  // started at `start`.
  Uuid storedSession(double start = 2000) {
    const auto session = records
                             ->createSession(folderID, TolvaCore::Date{start}, TolvaCore::RecordingMode::conversation,
                                             std::nullopt, TolvaCore::LanguageCode("en"), "Session", true, 1,
                                             Uuid::random(), TolvaCore::Date{3000})
                             .id;
    const auto folder = temp.path() / ("recording-" + session.text());
    fs::create_directories(folder);
    {
      AudioIO::PCMFileWriter writer(folder / "segment-0001.caf", 48'000);
      writer.append(std::vector<float>(static_cast<std::size_t>(recordingTicks), 0.05f));
      writer.finish();
    }
    const TolvaCore::RecordingManifest manifest(
        TolvaCore::RecordingSource::recordedInApp,
        {{TolvaCore::RecordingTrackRole::microphone, {{"segment-0001.caf", 0, recordingTicks, 48'000, recordingTicks}}, {}}},
        {}, std::nullopt, false, TolvaCore::Date{100});
    records->setDuration(manifest, session);
    audio.sealRecording(manifest, folder, session);
    return session;
  }

  static JobCenter::Request request(const Uuid& session, TolvaCore::JobStage stage = TolvaCore::JobStage::recorded) {
    return {session, std::nullopt, stage, std::nullopt};
  }

  JobProgress::Outcome outcomeOf(const Uuid& session) const { return center->progressOf(session)->outcome(); }

  bool ended(const Uuid& session) const {
    const auto* progress = center->progressOf(session);
    return progress && progress->outcome() != JobProgress::Outcome::waiting &&
           progress->outcome() != JobProgress::Outcome::running;
  }

  TolvaCore::JobStage storedStage(const Uuid& session) const { return records->session(session)->stage; }
};

}  // namespace tolva::JobCenter::Testing

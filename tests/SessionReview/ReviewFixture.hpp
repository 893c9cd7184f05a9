#pragma once
// A library of its own for each review test: application folders and a
// record store in a temporary folder, an unlocked vault, a session with 13 s
// of sealed sound and a machine transcript, the simulated sound output, and
// a review model over all of it.
#include "AppServices/AppPaths.hpp"
#include "AppServices/AudioStore.hpp"
#include "AudioIO/PCMFileWriter.hpp"
#include "Records/RecordsStore.hpp"
#include "ScreenRuntime/EngineCalls.hpp"
#include "SessionReview/ReviewModel.hpp"
#include "SessionReview/TranscriptFixture.hpp"
#include "Platform/AudioOutput/SimulatedAudioOutput.hpp"
#include "Support/EventLoop.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaCore/ManualClock.hpp"
#include "Vault/InMemoryKeyStore.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tolva::SessionReview::Testing {

inline TolvaCore::Ticks ticks(double seconds) { return static_cast<TolvaCore::Ticks>(seconds * 48'000); }

class ReviewTest : public ::testing::Test {
 protected:
  TempFolder temp;
  AppServices::AppPaths paths{temp.path() / "Tolva"};
  std::shared_ptr<Vault::Vault> vault = [] {
    auto made = std::make_shared<Vault::Vault>(std::make_shared<Vault::InMemoryKeyStore>());
    made->createMasterKey();
    return made;
  }();
  std::shared_ptr<Records::RecordsStore> records =
      std::make_shared<Records::RecordsStore>(temp.path() / "library", vault);
  std::shared_ptr<AppServices::AudioStore> audio = std::make_shared<AppServices::AudioStore>(records, vault, paths);
  Platform::SimulatedAudioOutput output;
  ScreenRuntime::EngineCalls calls;
  TolvaCore::ManualClock clock{TolvaCore::Date{800'000'000}};

  Uuid folderID = records
                      ->createFolder(TolvaCore::FolderKind::patient, "P-1", "Ms Example", TolvaCore::LanguageCode("en"),
                                     {}, std::nullopt, "", Uuid::random(), TolvaCore::Date{1000})
                      .id;
  Uuid sessionID = records
                       ->createSession(folderID, TolvaCore::Date{800'000'000}, TolvaCore::RecordingMode::session,
                                       std::nullopt, TolvaCore::LanguageCode("en"), "Intake", true, std::nullopt,
                                       Uuid::random(), TolvaCore::Date{2000})
                       .id;
  // a: speaker 0 for 2.5 s, b: speaker 1 for 10 s, c: speaker 0 for 0.5 s.
  Uuid a = Uuid::random(), b = Uuid::random(), c = Uuid::random();
  TolvaCore::MachineTranscript machine = machineOf({
      segment(a, 0, {{" Hello", {0, ticks(1)}, 0.9f}, {" world", {ticks(1), ticks(2.5)}, 0.9f}}),
      segment(b, 1, {{" How", {ticks(2.5), ticks(5)}, 0.9f}, {" are", {ticks(5), ticks(9)}, 0.49f},
                     {" you", {ticks(9), ticks(12.5)}, 0.5f}}),
      segment(c, 0, {{" Fine", {ticks(12.5), ticks(13)}, 0.9f}}),
  });

  int changes = 0;
  int preparations = 0;
  SoundForPlayback answer = SoundForPlayback::ready;
  // When set, preparations wait here until the test answers them.
  bool holdsPreparation = false;
  std::function<void(SoundForPlayback)> heldPreparation;
  bool usedByJob = false;

  void SetUp() override { paths.createFolders(); }

  // 13 s of sound in one segment: 0.01 for the first 2.5 s, 0.2 after.
  void storeSound() {
    const auto folder = temp.path() / "recording";
    std::filesystem::create_directories(folder);
    std::vector<float> samples(static_cast<std::size_t>(13 * 48'000), 0.2f);
    std::fill(samples.begin(), samples.begin() + 2.5 * 48'000, 0.01f);
    AudioIO::PCMFileWriter writer(folder / "segment-0001.caf", 48'000);
    writer.append(samples);
    writer.finish();
    const auto manifest = TolvaCore::RecordingManifest::singleTrack(
        TolvaCore::RecordingSource::recordedInApp, {{"segment-0001.caf", 0, ticks(13), 48'000, 13 * 48'000}}, {}, {},
        std::nullopt, false, TolvaCore::Date{100});
    records->setDuration(manifest, sessionID);
    audio->sealRecording(manifest, folder, sessionID);
  }

  void storeTranscript() { records->saveMachineTranscript(machine, sessionID); }

  std::unique_ptr<ReviewModel> makeModel() {
    ReviewEnvironment environment{records, audio, &output, &calls, &clock, TolvaCore::Calendar::gregorian("UTC")};
    return std::make_unique<ReviewModel>(
        sessionID, environment,
        [this](const Uuid&, std::function<void(SoundForPlayback)> done) {
          ++preparations;
          if (holdsPreparation) heldPreparation = std::move(done);
          else done(answer);
        },
        [this] { return usedByJob; }, [this] { ++changes; });
  }

  static void open(ReviewModel& model) {
    bool done = false;
    model.open([&] { done = true; });
    ASSERT_TRUE(processEventsUntil([&] { return done; }));
  }

  static void settle(ReviewModel& model) {
    bool done = false;
    model.afterQueuedChanges([&] { done = true; });
    ASSERT_TRUE(processEventsUntil([&] { return done; }));
  }

  std::vector<Records::EditAction> storedActions() {
    std::vector<Records::EditAction> actions;
    for (const auto& edit : records->edits(sessionID)) actions.push_back(edit.action);
    return actions;
  }
};

}  // namespace tolva::SessionReview::Testing

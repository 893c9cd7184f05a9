// Recordings that an earlier run left in "recordings" are saved once as
// sessions, kept for later, or removed, with notes for the screens.
// The recorder's headers before Qt's, whose "emit" keyword would break them.
#include "Capture/Recorder.hpp"
#include "Platform/AudioHost/SimulatedAudioHost.hpp"
#include "TolvaCore/ManualClock.hpp"

#include "AppModel/RecordingPlanFile.hpp"
#include "StoredSessions.hpp"

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <fstream>

namespace tolva::AppModel::Testing {
namespace {

namespace fs = std::filesystem;
using RecordingControl::RecordingNote;
using RecordingControl::RecordingPlan;
using TolvaCore::FolderKind;
using TolvaCore::Uuid;

constexpr double packetSeconds = 4096.0 / 48'000;

RecordingPlan planFor(Uuid folder, TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::session) {
  return {Uuid::random(), folder, "", mode, std::nullopt, "en", true, 2, ""};
}

void writePlan(const fs::path& folder, const RecordingPlan& plan) {
  fs::create_directories(folder);
  std::ofstream(folder / RecordingPlanFile::fileName) << RecordingPlanFile::encode(plan);
}

// How far the recording child has got: shared with the parent.
struct Fed {
  std::atomic<int> steps{0};  // tenths of a second handed to the recorder and handled
  std::atomic<bool> finished{false};
};

// Records the simulated microphone into `folder` with the real recorder for
// `seconds`, then waits to be killed.
[[noreturn]] void recordUntilKilled(const fs::path& folder, double seconds, Fed& fed) {
  try {
    TolvaCore::ManualClock clock(TolvaCore::Date{800'000'000});
    Platform::SimulatedAudioHost host(clock);
    host.addDevice({10, "mic-uid", "Microphone", Platform::TransportCode::builtIn, true, false, 48000, 1,
                    [](double t) { return float(0.3 * std::sin(2 * M_PI * 440.0 * t)); }});
    host.setDefaultDevice(true, 10);
    Capture::Recorder recorder({folder, 60, false, 0}, Capture::Recorder::hostServices(host, clock, clock, [] { return true; }));
    recorder.start();
    for (int step = 0; step < std::lround(seconds * 10); ++step) {
      clock.advance(std::chrono::milliseconds(100));
      host.deliver(0);
      recorder.drain();
      fed.steps = step + 1;
    }
    fed.finished = true;
  } catch (...) {
    ::_exit(3);
  }
  for (;;) ::pause();
}

struct Recovery : Harness {
  std::vector<std::pair<double, std::int64_t>> recovered;
  std::unique_ptr<AppModel> app;

  Recovery() { keyring = std::make_shared<PlatformSecureStore::InMemorySecureStore>(*authentication); }

  // One launch of the application: its model, launched and unlocked (set up
  // on the first launch).
  void launch() {
    app.reset();
    auto made = platform();
    made.recordRecovered = [this](double seconds, std::int64_t state) { recovered.emplace_back(seconds, state); };
    app = std::make_unique<AppModel>(std::move(made));
    run([&](auto done) { app->launch(done); });
    if (app->phase() == Phase::setup) run([&](auto done) { app->finishSetup("en", Modes::AppUse::therapy, done); });
    ASSERT_EQ(app->phase(), Phase::main);
    ASSERT_EQ(app->lock(), std::nullopt);
  }
};

TEST(InterruptedRecordingsTest, ARecordingKilledMidwayIsSavedOnceAtTheNextLaunchUpToItsLastWholePacket) {
  Recovery run;
  const auto plan = planFor(RecordingPlanFile::noFolderID());
  const auto folder = run.paths().recordings() / plan.id.text();
  writePlan(folder, plan);
  auto* fed = static_cast<Fed*>(::mmap(nullptr, sizeof(Fed), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(fed, MAP_FAILED);
  new (fed) Fed{};

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) recordUntilKilled(folder, 2.5, *fed);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!fed->finished && std::chrono::steady_clock::now() < deadline) ::usleep(1000);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the recording child failed by itself";
  ASSERT_TRUE(fed->finished);
  const double fedSeconds = fed->steps / 10.0;
  ::munmap(fed, sizeof(Fed));

  run.launch();
  EXPECT_FALSE(fs::exists(folder));
  const auto recordingsFolder = run.app->settings().defaultFolderID;
  ASSERT_TRUE(recordingsFolder.has_value());
  const auto sessions = run.app->environment()->records->sessions(*recordingsFolder);
  ASSERT_EQ(sessions.size(), 1u);
  const auto& session = sessions[0];
  EXPECT_EQ(session.title, "");
  EXPECT_TRUE(session.isClinicalMaterial);
  EXPECT_EQ(session.date, TolvaCore::Date{800'000'000});
  EXPECT_GT(session.durationSeconds, fedSeconds - packetSeconds - 0.1);
  EXPECT_LE(session.durationSeconds, fedSeconds);
  const auto& notes = run.app->recordingNotes();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].kind, RecordingNote::Kind{RecordingNote::Kind::CutOff{session.durationSeconds}});
  EXPECT_EQ(notes[1].kind, RecordingNote::Kind{RecordingNote::Kind::RecordedFromOutside{}});
  EXPECT_EQ(notes[0].sessionID, session.id);
  EXPECT_EQ(notes[1].sessionID, session.id);
  EXPECT_EQ(notes[0].startedAt, session.date);
  EXPECT_EQ(run.recovered, (std::vector<std::pair<double, std::int64_t>>{{session.durationSeconds, 0}}));
  EXPECT_TRUE(run.app->jobs().isQueuedOrRunning(session.id) || run.app->jobs().progressOf(session.id));

  run.launch();
  EXPECT_EQ(run.app->environment()->records->sessions(*recordingsFolder).size(), 1u);
  EXPECT_TRUE(run.app->recordingNotes().empty());
  EXPECT_EQ(run.recovered.size(), 1u);
}

// A one-second recording that its recorder left without a journal.
void writeRecording(const fs::path& folder, const RecordingPlan& plan) {
  writePlan(folder, plan);
  AppServices::Testing::writeSegment(folder / "segment-0001.caf", 1.0, 0.25f);
}

// Holds a folder in place: nothing in it can be removed until released.
// Sets the file system's immutable flag, which needs the right to do so.
class HeldInPlace {
 public:
  explicit HeldInPlace(const fs::path& folder) : folder_(folder) { held_ = setImmutable(true); }
  ~HeldInPlace() { release(); }
  bool held() const { return held_; }
  void release() {
    if (held_) setImmutable(false);
    held_ = false;
  }

 private:
  bool setImmutable(bool on) {
    const int descriptor = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return false;
    int flags = 0;
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(descriptor);
    return done;
  }

  fs::path folder_;
  bool held_ = false;
};

TEST(InterruptedRecordingsTest, ASavedRecordingWhoseFolderCannotBeRemovedIsNotSavedAgain) {
  Recovery run;
  run.launch();
  const auto plan = planFor(RecordingPlanFile::noFolderID());
  const auto folder = run.paths().recordings() / plan.id.text();
  writeRecording(folder, plan);
  fs::create_directories(folder / "held");
  std::ofstream(folder / "held" / "file") << "x";
  HeldInPlace held(folder / "held");
  if (!held.held()) GTEST_SKIP() << "this file system or user cannot hold a folder in place";

  run.launch();
  const auto recordingsFolder = *run.app->settings().defaultFolderID;
  EXPECT_EQ(run.app->environment()->records->sessions(recordingsFolder).size(), 1u);
  EXPECT_TRUE(fs::exists(folder));

  run.launch();
  EXPECT_EQ(run.app->environment()->records->sessions(recordingsFolder).size(), 1u);
  EXPECT_TRUE(run.app->recordingNotes().empty());
  EXPECT_EQ(run.recovered.size(), 1u);

  held.release();
  run.launch();
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_EQ(run.app->environment()->records->sessions(recordingsFolder).size(), 1u);
  EXPECT_EQ(run.preferences->value("recoveredRecordingsNotRemoved"), std::nullopt);
}

class RecoveryOutcomes : public testing::Test, protected SetUpLibrary {
 protected:
  fs::path entry(const std::string& name) { return app->environment()->paths.recordings() / name; }
  void recover() { Harness::run([&](auto done) { app->recoverInterruptedRecordings(done); }); }
  std::vector<Records::Session> sessionsIn(const Uuid& folder) { return records().sessions(folder); }
};

TEST_F(RecoveryOutcomes, NothingToSaveIsRemovedAndARunningRecordingIsLeftAlone) {
  recover();  // no "recordings" folder at all
  EXPECT_TRUE(app->recordingNotes().empty());

  const auto patient = makeFolder(FolderKind::patient, "Dana Levi")->id;
  fs::create_directories(entry(""));
  std::ofstream(entry("stray.txt")) << "not a recording";
  auto badMode = TolvaCore::Json::parse(RecordingPlanFile::encode(planFor(patient)));
  badMode["mode"] = "podcast";
  fs::create_directories(entry("bad-mode"));
  std::ofstream(entry("bad-mode") / "plan.json") << badMode.dump();
  AppServices::Testing::writeSegment(entry("bad-mode") / "segment-0001.caf", 1.0, 0.25f);
  const auto silent = planFor(patient);
  writePlan(entry(silent.id.text()), silent);  // stopped before its first segment
  const auto running = planFor(patient);
  ASSERT_TRUE(app->writePlan(running).has_value());
  AppServices::Testing::writeSegment(entry(running.id.text()) / "segment-0001.caf", 1.0, 0.25f);

  recover();
  EXPECT_FALSE(fs::exists(entry("stray.txt")));
  EXPECT_FALSE(fs::exists(entry("bad-mode")));
  EXPECT_FALSE(fs::exists(entry(silent.id.text())));
  EXPECT_TRUE(fs::exists(entry(running.id.text()) / "segment-0001.caf"));
  EXPECT_TRUE(sessionsIn(patient).empty());
  EXPECT_TRUE(app->recordingNotes().empty());
}

TEST_F(RecoveryOutcomes, ARecordingThatCannotBeSavedNowIsKeptWithOneNote) {
  const auto plan = planFor(Uuid::random());  // its folder is gone from the library
  writeRecording(entry(plan.id.text()), plan);
  recover();
  recover();
  EXPECT_TRUE(fs::exists(entry(plan.id.text()) / "segment-0001.caf"));
  ASSERT_EQ(app->recordingNotes().size(), 1u);
  EXPECT_EQ(app->recordingNotes()[0].kind, RecordingNote::Kind{RecordingNote::Kind::KeptForLater{}});
  EXPECT_EQ(app->recordingNotes()[0].sessionID, std::nullopt);
}

TEST_F(RecoveryOutcomes, ARecordingInItsFolderIsSavedThereAndMovingItDropsOnlyTheOutsideNote) {
  const auto patient = makeFolder(FolderKind::patient, "Dana Levi")->id;
  const auto chosen = planFor(patient, TolvaCore::RecordingMode::conversation);
  writeRecording(entry(chosen.id.text()), chosen);
  const auto outside = planFor(RecordingPlanFile::noFolderID());
  writeRecording(entry(outside.id.text()), outside);
  recover();

  const auto saved = sessionsIn(patient);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].mode, TolvaCore::RecordingMode::conversation);
  EXPECT_EQ(saved[0].durationSeconds, 1.0);
  const auto kept = app->recordingNotes();
  ASSERT_EQ(kept.size(), 3u);
  auto others = kept;
  std::erase_if(others, [](const RecordingNote& note) {
    return std::holds_alternative<RecordingNote::Kind::RecordedFromOutside>(note.kind.value);
  });
  ASSERT_EQ(others.size(), 2u);
  const auto fromOutside = *std::find_if(kept.begin(), kept.end(), [&](const RecordingNote& note) {
    return std::find(others.begin(), others.end(), note) == others.end();
  });

  app->dismissRecordingNote(Uuid::random());
  EXPECT_EQ(app->recordingNotes(), kept);

  std::optional<bool> moved;
  app->moveRecording(*fromOutside.sessionID, patient, [&](bool answer) { moved = answer; });
  ASSERT_TRUE(processEventsUntil([&] { return moved.has_value(); }));
  EXPECT_TRUE(*moved);
  EXPECT_EQ(app->recordingNotes(), others);
  EXPECT_EQ(sessionsIn(patient).size(), 2u);

  app->dismissRecordingNote(others[0].id);
  EXPECT_EQ(app->recordingNotes(), (std::vector{others[1]}));
}

}  // namespace
}  // namespace tolva::AppModel::Testing

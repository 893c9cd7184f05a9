#include "DesktopSession.hpp"
#include "PlatformAudioHost/PrivatePipeWire.hpp"
#include "DrivenTolva.hpp"
#include "ServedPacks.hpp"
#include "SoundFileLength.hpp"
#include "TolvaUnderTest/HookVariables.hpp"

#include <gtest/gtest.h>

#include <QImage>

#include <pwd.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One private desktop and one application per test, with the test's
// pictures and the application's output under its own artefacts folder.
class EndToEndTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const auto missing = DesktopSession::missingProgram(); !missing.empty())
      GTEST_SKIP() << missing << " is not installed";
    session = std::make_unique<DesktopSession>();
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const auto artefacts = fs::path(TOLVA_E2E_ARTEFACTS) / test->name();
    fs::remove_all(artefacts);
    tolva = std::make_unique<DrivenTolva>(session->root(), artefacts);
  }

  void TearDown() override {
    for (const char* variable : {tolva::EndToEnd::packServerVariable, tolva::EndToEnd::packServerCertificateVariable,
                                 "LD_PRELOAD", "PAM_WRAPPER", "PAM_WRAPPER_SERVICE_DIR"})
      unsetenv(variable);
  }

  // Points the application at a local pack server before it starts.
  void servePacks() {
    packs = std::make_unique<ServedPacks>();
    setenv(tolva::EndToEnd::packServerVariable, packs->url().c_str(), 1);
    setenv(tolva::EndToEnd::packServerCertificateVariable, packs->certificate().c_str(), 1);
  }

  // The main window, shown: its index among the application's windows.
  int shownMainWindow() {
    int index = -1;
    tolva->waitUntil([&] {
      const auto answer = tolva->ask({{"command", "windows"}});
      for (const auto& window : answer["windows"])
        if (window["title"] == "Tolva" && window["visible"] == true) index = window["index"];
      return index >= 0;
    });
    return index;
  }

  // Whether the item shows within the time the application takes to get there.
  bool shows(const std::string& objectName) {
    return tolva->waitUntil([&] { return tolva->isShown(objectName); });
  }

  // Clicks the item; false, with the answer as the failure, when it cannot.
  testing::AssertionResult press(const std::string& objectName) {
    const auto answer = tolva->click(objectName);
    if (answer.value("ok", false)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << answer.dump();
  }

  // First-run setup through its screens, its pack from the local server,
  // each step's picture kept. A failure on the way is the test's.
  void finishFirstRunSetup() {
    servePacks();
    tolva->start();
    // Setup follows the launch at once; the main window shows before either.
    ASSERT_GE(shownMainWindow(), 0) << tolva->output();
    ASSERT_TRUE(shows("use-general")) << tolva->output();
    tolva->screenshot("use-general", "02-setup-use");
    ASSERT_TRUE(press("use-general"));
    ASSERT_TRUE(press("setup-continue"));
    ASSERT_TRUE(shows("welcome-point-0"));
    tolva->screenshot("setup-continue", "03-setup-welcome");
    ASSERT_TRUE(press("setup-continue"));
    ASSERT_TRUE(shows("security-paragraph"));
    tolva->screenshot("setup-continue", "04-setup-security");
    ASSERT_TRUE(press("setup-continue"));
    ASSERT_TRUE(shows("download-download"));
    tolva->screenshot("setup-continue", "05-setup-language-pack");
    ASSERT_TRUE(press("download-download"));
    ASSERT_TRUE(tolva->waitUntil([&] { return tolva->isShown("setup-start"); }, std::chrono::seconds(60)))
        << tolva->output();
    tolva->screenshot("setup-start", "06-setup-done");
    ASSERT_TRUE(press("setup-start"));
    ASSERT_TRUE(tolva->waitUntil([&] { return !tolva->isShown("setup-start"); })) << tolva->output();
    tolva->screenshotWindow(shownMainWindow(), "07-set-up");
  }

  // Starts the application's later launches with pam_wrapper, whose service
  // "tolva" knows this user by `password`; false when it is not installed.
  bool checkPasswordsWithPamWrapper(const std::string& password) {
    const fs::path wrapper = "/usr/lib/x86_64-linux-gnu/libpam_wrapper.so";
    const fs::path matrix = "/usr/lib/x86_64-linux-gnu/pam_wrapper/pam_matrix.so";
    if (!fs::exists(wrapper) || !fs::exists(matrix)) return false;
    const auto folder = session->root() / "pam";
    fs::create_directories(folder / "services");
    std::ofstream(folder / "passdb") << getpwuid(geteuid())->pw_name << ":" << password << ":tolva\n";
    std::ofstream(folder / "services" / "tolva")
        << "auth required " << matrix.string() << " passdb=" << (folder / "passdb").string() << "\n"
        << "account required " << matrix.string() << " passdb=" << (folder / "passdb").string() << "\n";
    setenv("LD_PRELOAD", wrapper.c_str(), 1);
    setenv("PAM_WRAPPER", "1", 1);
    setenv("PAM_WRAPPER_SERVICE_DIR", (folder / "services").c_str(), 1);
    return true;
  }

  // With the save dialog opening, `file` is chosen in it as a user types a
  // whole path: its location field opened with Ctrl+L, the path typed and
  // Return pressed. The dialog is pictured as `step`; a failure on the way,
  // or no file written once the dialog closes, is the test's.
  void saveThroughTheDialog(const fs::path& file, const std::string& step) {
    ASSERT_TRUE(tolva->waitUntil([&] { return tolva->property("save-dialog", "visible") == true; }))
        << tolva->output();
    tolva->screenshot("export-menu", step);
    for (const auto& answer : {tolva->key("Ctrl+L"), tolva->typeIntoFocus(file.string()), tolva->key("Return")})
      ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
    ASSERT_TRUE(tolva->waitUntil([&] { return tolva->property("save-dialog", "visible") == false; }))
        << tolva->output();
    ASSERT_TRUE(tolva->waitUntil([&] { return fs::exists(file); })) << file << tolva->output();
  }

  // The text of each segment line ("[clock] speaker: text") of a saved
  // transcript, in order.
  static std::vector<std::string> segmentLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> texts;
    for (std::string line; std::getline(in, line);)
      if (const auto colon = line.find(": "); line.starts_with("[") && colon != std::string::npos)
        texts.push_back(line.substr(colon + 2));
    return texts;
  }

  // The library's rows, as the list shows them.
  nlohmann::json rows() { return tolva->property("rows", "model"); }

  // Starts recording from the microphone through the New Recording sheet.
  void startRecording() {
    ASSERT_TRUE(press("newRecording"));
    ASSERT_TRUE(tolva->waitUntil([&] { return tolva->isShown("startButton") || tolva->isShown("continueButton"); }))
        << tolva->output();
    if (tolva->isShown("continueButton")) {
      tolva->screenshot("continueButton", "08-recording-permission");
      ASSERT_TRUE(press("continueButton"));
      ASSERT_TRUE(shows("startButton"));
    }
    ASSERT_TRUE(press("source_1"));
    tolva->screenshot("startButton", "09-new-recording");
    ASSERT_TRUE(press("startButton"));
    const bool recording = shows("finishButton");
    tolva->screenshotWindow(shownMainWindow(), "10-started");
    ASSERT_TRUE(recording) << tolva->ask({{"command", "windows"}}).dump() << tolva->output();
  }

  // A recording of speech from espeak-ng, played into the sink that feeds
  // the microphone while the application records from it, then transcribed
  // with the served random-weight models: the words mean nothing, but the
  // recording leaves transcription for review (its status then counts
  // places to check, or is gone). Each step pictured.
  void recordAndTranscribe() {
  finishFirstRunSetup();
  if (HasFatalFailure()) return;
  const auto speech = session->root() / "speech.wav";
  PrivatePipeWire::runToEnd({"espeak-ng", "-w", speech.string(),
                            "Good morning, thank you for coming in today. It has been a difficult week."});
  startRecording();
  if (HasFatalFailure()) return;
  PrivatePipeWire::runToEnd({"pw-play", "--target", "tolva-mic-feed", speech.string()});
  tolva->screenshot("finishButton", "11-recording");
  ASSERT_TRUE(press("finishButton"));
  ASSERT_TRUE(tolva->waitUntil([&] { return !tolva->isShown("finishButton"); })) << tolva->output();
  tolva->screenshotWindow(shownMainWindow(), "12-recorded");

  const auto status = [&] {
    const auto rows = tolva->property("rows", "model");
    return rows.size() == 1 ? rows[0].value("statusText", std::string()) : std::string("no single row");
  };
  const auto transcribed = [&] {
    const auto text = status();
    return text.empty() || text.ends_with("to check");
  };
  ASSERT_TRUE(tolva->waitUntil(transcribed, std::chrono::seconds(60))) << status() << tolva->output();
  tolva->screenshotWindow(shownMainWindow(), "13-transcribed");
  }

  std::unique_ptr<DesktopSession> session;
  std::unique_ptr<DrivenTolva> tolva;
  std::unique_ptr<ServedPacks> packs;
};

TEST_F(EndToEndTest, LaunchesIntoItsMainWindow) {
  tolva->start();
  const int window = shownMainWindow();
  ASSERT_GE(window, 0) << tolva->ask({{"command", "windows"}}).dump() << tolva->output();
  const auto picture = tolva->screenshotWindow(window, "01-launched");
  const QImage image(QString::fromStdString(picture.string()));
  EXPECT_EQ(image.size(), QSize(1180, 760)) << picture;
  // Something is drawn: not one colour from edge to edge.
  const QImage sample = image.scaled(59, 38);
  bool varies = false;
  for (int y = 0; y < sample.height() && !varies; ++y)
    for (int x = 0; x < sample.width() && !varies; ++x) varies = sample.pixel(x, y) != sample.pixel(0, 0);
  EXPECT_TRUE(varies) << picture << " is blank";
}

// What a crash leaves behind (the instance lock, the automation socket)
// keeps no later launch out.
TEST_F(EndToEndTest, StartsAgainAfterBeingKilled) {
  tolva->start();
  ASSERT_GE(shownMainWindow(), 0) << tolva->output();
  const pid_t first = tolva->processID();
  tolva->kill();
  tolva->start();
  EXPECT_NE(tolva->processID(), first);
  const int window = shownMainWindow();
  ASSERT_GE(window, 0) << tolva->output();
  tolva->screenshotWindow(window, "01-started-again");
}

// The pack's model is in the application's data, as the server served it.
TEST_F(EndToEndTest, FirstRunSetupTakesItsPackFromTheLocalServer) {
  finishFirstRunSetup();
  if (HasFatalFailure()) return;
  std::vector<fs::path> models;
  for (const auto& entry : fs::recursive_directory_iterator(session->root() / "data"))
    if (entry.path().filename() == "model.safetensors") models.push_back(entry.path());
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(models[0].parent_path().filename(), "whisper");
  EXPECT_EQ(fs::file_size(models[0]),
            fs::file_size(fs::path(TOLVA_SOURCE_DIR) / "tests/WhisperRuntime/fixtures/half80/model.safetensors"));
}

TEST_F(EndToEndTest, RecordsSpeechPlayedIntoTheMicrophoneAndTranscribesIt) { recordAndTranscribe(); }

// The transcript shown for review is approved, then it and the recording
// are saved through the save dialog to files of the test's choosing: the
// transcript's text as the review shows it, the sound as a file of the
// recording's length, each readable by the user alone.
TEST_F(EndToEndTest, ApprovesThenExportsTheTranscriptAndTheRecording) {
  recordAndTranscribe();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(shows("approve"));
  ASSERT_TRUE(press("approve"));
  ASSERT_TRUE(shows("approved")) << tolva->output();
  EXPECT_FALSE(tolva->isShown("approve"));
  tolva->screenshot("approved", "14-approved");
  const auto exports = session->root() / "exports";
  fs::create_directories(exports);

  ASSERT_TRUE(press("export-menu"));
  ASSERT_TRUE(shows("transcript-save"));
  tolva->screenshot("export-menu", "15-export-menu");
  ASSERT_TRUE(press("transcript-save"));
  const auto transcript = exports / "Session notes.txt";
  saveThroughTheDialog(transcript, "16-transcript-save-dialog");
  if (HasFatalFailure()) return;
  tolva->screenshot("export-menu", "17-transcript-saved");
  std::vector<std::string> segments;
  for (const auto& item : tolva->property("transcript-list", "model"))
    if (item.value("kind", "") == "segment") segments.push_back(item.value("text", ""));
  ASSERT_FALSE(segments.empty()) << tolva->property("transcript-list", "model").dump();
  EXPECT_EQ(segmentLines(transcript), segments);
  EXPECT_EQ(fs::status(transcript).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  ASSERT_TRUE(press("export-menu"));
  ASSERT_TRUE(shows("recording-save"));
  ASSERT_TRUE(press("recording-save"));
  const auto recording = exports / "Session recording.m4a";
  saveThroughTheDialog(recording, "18-recording-save-dialog");
  if (HasFatalFailure()) return;
  tolva->screenshot("export-menu", "19-recording-saved");
  const double seconds = soundFileSeconds(recording);
  // The length the transcript view gives the recording, to within AAC's
  // frames; and at least the speech played while it recorded.
  EXPECT_NEAR(seconds, tolva->property("position", "to").get<double>(), 0.1);
  EXPECT_GE(seconds, soundFileSeconds(session->root() / "speech.wav"));
  EXPECT_EQ(fs::status(recording).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Killed while recording, the application started again shows the lock
// screen; once unlocked, the recording is in the library, and a further
// launch does not recover it again.
TEST_F(EndToEndTest, RecoversARecordingInterruptedByAKillOnce) {
  finishFirstRunSetup();
  if (HasFatalFailure()) return;
  startRecording();
  if (HasFatalFailure()) return;
  const auto speech = session->root() / "speech.wav";
  PrivatePipeWire::runToEnd({"espeak-ng", "-w", speech.string(), "Tell me a little about what happened."});
  PrivatePipeWire::runToEnd({"pw-play", "--target", "tolva-mic-feed", speech.string()});
  tolva->kill();
  if (!checkPasswordsWithPamWrapper("correct horse")) GTEST_SKIP() << "pam_wrapper is not installed";
  for (int launch = 0; launch < 2; ++launch) {
    tolva->start();
    ASSERT_GE(shownMainWindow(), 0) << tolva->output();
    if (tolva->waitUntil([&] { return tolva->isShown("password"); }, std::chrono::seconds(10))) {
      tolva->screenshot("password", "2" + std::to_string(launch) + "-locked");
      tolva->type("password", "correct horse");
      ASSERT_TRUE(press("unlock"));
      ASSERT_TRUE(tolva->waitUntil([&] { return !tolva->isShown("password"); })) << tolva->output();
    }
    ASSERT_TRUE(tolva->waitUntil([&] { return rows().size() >= 1; })) << rows().dump() << tolva->output();
    tolva->screenshotWindow(shownMainWindow(), "2" + std::to_string(launch) + "-recovered");
    EXPECT_EQ(rows().size(), 1u) << rows().dump();
    tolva->kill();
  }
}

}  // namespace

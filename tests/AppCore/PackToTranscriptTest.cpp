// The whole road of a pack: served over HTTPS with the shared models,
// downloaded and installed, prepared with its speed measured, then a real job
// with the real engines transcribes spoken sound with it. The random-weight model's words mean
// nothing; the job reaching review with the pack's model is the point.
#include "AppCore/InstalledPacks.hpp"
#include "AppCore/ModelPreparer.hpp"
#include "AppCore/PackServer.hpp"
#include "AppCore/PreparationFixture.hpp"
#include "JobEngine/JobFixture.hpp"
#include "Platform/Preferences/Preferences.hpp"
#include "Recognition/WhisperRecognizer.hpp"

#include <sndfile.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tolva::AppCore {
namespace {

// Two voices taking turns, 30 seconds in all, at espeak-ng's own rate.
std::vector<float> conversation(const std::filesystem::path& folder, double rate) {
  const char* lines[] = {"Good morning, thank you for coming in today.",
                         "Thank you. It has been a difficult week for me.",
                         "Tell me a little about what happened since we last met."};
  std::vector<float> sound;
  const auto wanted = static_cast<std::size_t>(30 * rate);
  for (int turn = 0; sound.size() < wanted; ++turn) {
    const auto wav = folder / "line.wav";
    const auto command = std::string("espeak-ng -v ") + (turn % 2 ? "en+f3" : "en-us") + " -w '" + wav.string() + "' '" +
                         lines[turn % 3] + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("espeak-ng failed");
    SF_INFO info{};
    SNDFILE* file = sf_open(wav.c_str(), SFM_READ, &info);
    if (!file || info.channels != 1 || info.samplerate != static_cast<int>(rate)) throw std::runtime_error("unexpected espeak-ng output");
    std::vector<float> line(static_cast<std::size_t>(info.frames));
    sf_readf_float(file, line.data(), info.frames);
    sf_close(file);
    sound.insert(sound.end(), line.begin(), line.end());
    sound.insert(sound.end(), static_cast<std::size_t>(rate), 0.0f);
  }
  sound.resize(wanted);
  return sound;
}

TEST(PackToTranscriptTest, ADownloadedAndPreparedPackTranscribesARealJob) {
  TempFolder served, local;
  Recognition::testing::copyCheckpoint(Recognition::testing::Checkpoint::half80, served.path() / "tiny");
  testing::publishPack(served.path() / "tiny", {});
  const auto pack = testing::tinyPack();
  testing::publishSharedModels(served.path());
  const auto shared = local.path() / "packs" / "shared";

  testing::PackServer server(served.path());
  auto library = std::make_shared<LanguagePacks::PackLibrary>(local.path() / "packs", "test build");
  auto speeds = std::make_shared<SpeedRecords>(std::make_shared<Platform::InMemoryPreferences>());
  InstalledPacks installed({.library = library,
                            .downloader = std::make_shared<NetworkPackDownloader>(NetworkPackDownloader::Configuration{
                                .developmentServer = server.url(), .client = server.client(), .sharedDirectory = shared}),
                            .speeds = speeds});
  installed.download(pack, {});
  ModelPreparer({library, shared}, speeds, "Debian 12").prepare(pack, {});
  ASSERT_TRUE(std::holds_alternative<LanguagePacks::PackState::Ready>(library->state(pack).value));
  ASSERT_TRUE(installed.speed(pack).has_value());

  // The engines as a job gets them: the pack's recogniser, the shared detector and separator.
  constexpr double rate = 22050;
  constexpr TolvaCore::Ticks length = 30 * 48000;
  JobEngine::Testing::ScriptedRecording recording({TolvaCore::RecordingTrackRole::microphone}, length,
                                                  TolvaCore::RecordingMode::session);
  recording.request.master = std::make_shared<TolvaCore::InMemoryPCM>(rate, conversation(recording.folder.path(), rate));
  recording.request.pack = pack;
  Recognition::WhisperRecognizer::Configuration configuration;
  configuration.modelFolder = library->modelDirectory(pack) / "whisper";
  configuration.modelID = pack.modelID;
  JobEngine::JobEngines engines{std::make_shared<SpeechDetection::SileroSpeechDetector>(shared, 32),
                                std::make_shared<SpeakerSeparation::PyannoteSpeakerSeparator>(shared),
                                std::make_shared<Recognition::WhisperRecognizer>(configuration), {}};
  std::filesystem::create_directories(recording.workingCopy().parent_path());
  JobEngine::TranscriptionJob job(recording.request, engines, recording.store, recording.gate,
                                  JobEngine::JobAudio::standard());
  const auto transcript = job.run();

  EXPECT_EQ(recording.memory->stage(), TolvaCore::JobStage::readyForReview);
  EXPECT_EQ(transcript.modelID, "tiny");
  const auto stored = recording.memory->stored();
  ASSERT_TRUE(stored.plan && stored.transcript);
  EXPECT_FALSE(stored.plan->chunks.empty());
  EXPECT_EQ(recording.memory->results().size(), stored.plan->chunks.size());
}

}  // namespace
}  // namespace tolva::AppCore

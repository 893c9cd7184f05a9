// A whole job over made speech with the real speech detector, the real
// Whisper recogniser and the speaker separator on their small random-weight
// models, and the application's audio services. What the random model says means nothing;
// the test holds the job to reaching review with every artifact stored.
#include "JobFixture.hpp"
#include "Recognition/Fixtures.hpp"
#include "Recognition/WhisperRecognizer.hpp"
#include "SpeakerSeparation/ModelFixture.hpp"
#include "SpeakerSeparation/PyannoteSpeakerSeparator.hpp"
#include "SpeechDetection/ModelsFolder.hpp"
#include "SpeechDetection/SileroSpeechDetector.hpp"

#include <sndfile.h>

#include <cstdlib>

namespace tolva::JobEngine::Testing {
namespace {

constexpr double rate = 22050;  // espeak-ng's own rate

std::vector<float> spoken(const std::filesystem::path& folder, const std::string& voice, const std::string& text) {
  const auto wav = folder / "sentence.wav";
  const auto command = "espeak-ng -v " + voice + " -w '" + wav.string() + "' '" + text + "'";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("espeak-ng failed");
  SF_INFO info{};
  SNDFILE* file = sf_open(wav.c_str(), SFM_READ, &info);
  if (!file || info.channels != 1 || info.samplerate != static_cast<int>(rate))
    throw std::runtime_error("unexpected espeak-ng output");
  std::vector<float> samples(static_cast<std::size_t>(info.frames));
  sf_readf_float(file, samples.data(), info.frames);
  sf_close(file);
  return samples;
}

// Two voices taking turns with pauses between them, two minutes in all.
std::vector<float> conversation(const std::filesystem::path& folder) {
  const char* lines[] = {
      "Good morning, thank you for coming in today.",
      "Thank you. It has been a difficult week for me.",
      "Tell me a little about what happened since we last met.",
      "I started the new job, and I have not been sleeping well at all.",
      "That sounds like a lot of change at once. How are you coping?",
      "Some days are better than others. Mornings are the hardest part.",
  };
  std::vector<float> sound;
  const auto minimum = static_cast<std::size_t>(120 * rate);
  for (int turn = 0; sound.size() < minimum; ++turn) {
    const auto line = spoken(folder, turn % 2 == 0 ? "en-us" : "en+f3", lines[turn % 6]);
    sound.insert(sound.end(), line.begin(), line.end());
    sound.insert(sound.end(), static_cast<std::size_t>(1.2 * rate), 0.0f);
  }
  sound.resize(minimum);
  return sound;
}

TEST(RealEnginesTest, ConversationReachesReviewWithEveryArtifactStored) {
  if (!std::filesystem::exists(SpeechDetection::installedModelFile())) GTEST_SKIP() << "no speech detector model";
  constexpr Ticks length = 120 * 48000;
  ScriptedRecording recording({RecordingTrackRole::microphone}, length, RecordingMode::session);
  recording.request.master = std::make_shared<InMemoryPCM>(rate, conversation(recording.folder.path()));

  const auto models = recording.folder.path() / "models";
  SpeechDetection::installModel(SpeechDetection::SileroSpeechDetector::modelURL(models));
  std::filesystem::copy(SpeakerSeparation::testing::fixtureModels() / "speaker-diarization",
                        SpeakerSeparation::PyannoteSpeakerSeparator::modelFolder(models),
                        std::filesystem::copy_options::recursive);
  const auto whisper = recording.folder.path() / "whisper";
  Recognition::testing::copyCheckpoint(Recognition::testing::Checkpoint::half80, whisper);
  Recognition::WhisperRecognizer::Configuration configuration;
  configuration.modelFolder = whisper;
  configuration.modelID = "tiny-random";
  JobEngines engines{std::make_shared<SpeechDetection::SileroSpeechDetector>(models, 64),
                     std::make_shared<SpeakerSeparation::PyannoteSpeakerSeparator>(models),
                     std::make_shared<Recognition::WhisperRecognizer>(configuration), {}};
  std::filesystem::create_directories(recording.workingCopy().parent_path());
  TranscriptionJob job(recording.request, engines, recording.store, recording.gate, JobAudio::standard());
  const auto transcript = job.run();

  EXPECT_EQ(recording.memory->stage(), JobStage::readyForReview);
  const auto stored = recording.memory->stored();
  ASSERT_TRUE(stored.triage && stored.conditioning && stored.strictSpeech && stored.permissiveSpeech &&
              stored.features && stored.diarization && stored.plan && stored.roles && stored.transcript);
  EXPECT_EQ(*stored.transcript, transcript);
  EXPECT_EQ(transcript.modelID, "tiny-random");
  EXPECT_FALSE(stored.strictSpeech->empty());
  EXPECT_FALSE(stored.plan->chunks.empty());
  EXPECT_TRUE(stored.diarization->embeddings.empty());
  EXPECT_EQ(recording.memory->results().size(), stored.plan->chunks.size());
  EXPECT_EQ(drained(job).back(), JobEvent::finished());
}

}  // namespace
}  // namespace tolva::JobEngine::Testing

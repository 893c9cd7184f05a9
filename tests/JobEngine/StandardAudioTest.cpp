#include "JobFixture.hpp"

#include <cmath>
#include <random>

namespace tolva::JobEngine::Testing {
namespace {

constexpr Ticks tenSeconds = 10 * 48000;

// Ten seconds at 48 kHz: quiet noise with a 200 Hz voice-like tone from 2 s to 6 s.
std::shared_ptr<PCMSource> recordedSound() {
  std::mt19937 random(7);
  std::normal_distribution<float> noise(0.0f, 0.002f);
  std::vector<float> samples(tenSeconds);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / 48000.0;
    samples[i] = noise(random) + (t >= 2 && t < 6 ? 0.2f * static_cast<float>(std::sin(2 * M_PI * 200 * t)) : 0.0f);
  }
  return std::make_shared<InMemoryPCM>(48000, std::move(samples));
}

TEST(StandardAudioTest, JobMeasuresAndConditionsWithTheApplicationsAudioServices) {
  ScriptedRecording recording({RecordingTrackRole::microphone}, tenSeconds, RecordingMode::conversation);
  recording.request.declaredParticipants = 1;
  recording.request.master = recordedSound();
  recording.detector->probabilities["working.caf"] = speechFrames(tenSeconds, {{2, 6}});
  std::filesystem::create_directories(recording.workingCopy().parent_path());
  TranscriptionJob job(recording.request, {recording.detector, nullptr, recording.recognizer, {}}, recording.store,
                       recording.gate, JobAudio::standard());
  const auto transcript = job.run();

  const auto stored = recording.memory->stored();
  ASSERT_TRUE(stored.triage && stored.conditioning && stored.features);
  EXPECT_NEAR(stored.triage->measurements.durationSeconds, 10.0, 0.01);
  EXPECT_EQ(stored.conditioning->highPassHz, 70.0);
  EXPECT_EQ(stored.features->hopTicks, 960);
  EXPECT_NEAR(static_cast<double>(stored.features->energyDB.size()), 500, 1);
  // The speech frames are louder than the noise around them.
  EXPECT_GT(stored.features->energyDB[200], stored.features->energyDB[50] + 20);
  AudioIO::AudioFileSource copy(recording.workingCopy());
  EXPECT_EQ(copy.sampleRate(), 16000);
  EXPECT_NEAR(static_cast<double>(copy.frameCount()), 160000, 16);
  EXPECT_FALSE(transcript.segments().empty());
}

}  // namespace
}  // namespace tolva::JobEngine::Testing

#include "AudioIO/AudioFileSource.hpp"
#include "JobEngine/InMemoryJobStore.hpp"
#include "JobEngine/TranscriptionJob.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>

using namespace tolva;
using namespace tolva::TolvaCore;
using namespace tolva::JobEngine;

namespace {

constexpr double periodSeconds = 10;

// A recorded track made on the fly, so an hour needs no memory: within every
// 10 s, a voice-like tone over [from, to) seconds and faint noise elsewhere.
class SyntheticTrack final : public PCMSource {
 public:
  // `pitch` in whole cycles per period, so the period repeats seamlessly.
  SyntheticTrack(std::int64_t frames, double from, double to, double pitch) : frames_(frames) {
    period_.resize(static_cast<std::size_t>(periodSeconds * 48000));
    for (std::size_t i = 0; i < period_.size(); ++i) {
      const double t = static_cast<double>(i) / 48000.0;
      const auto noise = static_cast<float>(static_cast<std::uint32_t>(i * 2654435761u) % 1000) * 2e-6f - 1e-3f;
      const bool speaking = t >= from && t < to;
      period_[i] = noise + (speaking ? 0.2f * static_cast<float>(std::sin(2 * M_PI * pitch * t)) : 0.0f);
    }
  }
  double sampleRate() const override { return 48000; }
  std::int64_t frameCount() const override { return frames_; }
  std::vector<float> readFrames(std::int64_t lower, std::int64_t upper) override {
    std::vector<float> samples;
    const auto size = static_cast<std::int64_t>(period_.size());
    for (auto i = std::max<std::int64_t>(lower, 0); i < std::min(upper, frames_); ++i)
      samples.push_back(period_[static_cast<std::size_t>(i % size)]);
    return samples;
  }

 private:
  std::int64_t frames_;
  std::vector<float> period_;
};

// Speech probabilities from the same pattern, without reading the sound.
class InstantDetector final : public SpeechDetecting {
 public:
  SpeechProbabilities speechProbabilities(PCMSource& source, const ProgressHandler&, const StopToken&) override {
    const bool microphone = source.frameCount() > 0 && fileNameIsMicrophone(source);
    const double from = microphone ? 6.5 : 0.5, to = microphone ? 9.0 : 6.0;
    const auto frames = static_cast<std::size_t>(source.frameCount() / 4096 + 1);
    std::vector<float> probabilities(frames);
    for (std::size_t k = 0; k < frames; ++k) {
      const double phase = std::fmod(static_cast<double>(k) * 0.256, periodSeconds);
      probabilities[k] = phase >= from && phase < to ? 0.95f : 0.05f;
    }
    return {12288, probabilities};
  }

 private:
  static bool fileNameIsMicrophone(PCMSource& source) {
    auto* file = dynamic_cast<AudioIO::AudioFileSource*>(&source);
    return file && file->fileName().find("microphone") != std::string::npos;
  }
};

// Two far speakers taking turns burst by burst.
class InstantSeparator final : public SpeakerSeparating {
 public:
  Diarization separate(PCMSource& source, const SpeakerCountHint&, const ProgressHandler&, const StopToken&) override {
    Diarization diarization;
    const auto ticks = source.frameCount() * 3;
    std::int64_t speaker = 0;
    for (Ticks at = 24'000; at + 264'000 <= ticks; at += 480'000, speaker = 1 - speaker)
      diarization.turns.push_back({SpeakerID{speaker}, SampleRange(at, at + 264'000)});
    diarization.exclusiveTurns = diarization.turns;
    diarization.speakerCount = 2;
    return diarization;
  }
  std::vector<float> separateSingleSpeaker(PCMSource&) override { return {1, 0}; }
  std::vector<Voiceprint> voiceprints(PCMSource&, const std::vector<SampleRange>& ranges) override {
    std::vector<Voiceprint> prints;
    for (const auto& range : ranges) prints.push_back({range, {1, 0}});
    return prints;
  }
};

// Four words per chunk, passing the gates.
class InstantRecognizer final : public Recognizing {
 public:
  std::string modelID() const override { return "instant"; }
  void prepare(const ProgressHandler& progress) override { progress(1.0); }
  RawRecognition recognize(const std::vector<float>&, const DecodingOptions&) override {
    RawRecognition recognition{" one two three four.", {}, -0.2f, 1.2f, 0.1f};
    for (int w = 0; w < 4; ++w) recognition.words.push_back({" word", 0.5 + w * 0.5, 0.9 + w * 0.5, 0.9f});
    return recognition;
  }
  void unload() noexcept override {}
};

}  // namespace

// The job's own work on a two-track call of `minutes` with engines that
// answer at once: triage, conditioning, detection plumbing, separation
// plumbing, planning, reading chunks, the merge and the stores. The counter
// is the job's time over the audio's length.
static void twoTrackCall(benchmark::State& state) {
  const auto minutes = state.range(0);
  const std::int64_t frames = minutes * 60 * 48000;
  const auto folder = std::filesystem::temp_directory_path() / ("tolva-job-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::vector<RecordingTrack> tracks{
      {RecordingTrackRole::microphone, {{"microphone-0001.caf", 0, frames, 48000, frames}}, {}},
      {RecordingTrackRole::system, {{"system-0001.caf", 0, frames, 48000, frames}}, {}}};
  const auto systemSound = std::make_shared<SyntheticTrack>(frames, 0.5, 6, 180);
  const auto microphoneSound = std::make_shared<SyntheticTrack>(frames, 6.5, 9, 240);
  JobRequest request{.mode = RecordingMode::session,
                     .sessionType = SessionType::couple,
                     .declaredParticipants = std::nullopt,
                     .language = LanguageCode("en"),
                     .pack = {},
                     .manifest = RecordingManifest(RecordingSource::recordedInApp, tracks, {}, std::nullopt, false, {}),
                     .master = nullptr,
                     .trackMasters = {{RecordingTrackRole::system, systemSound},
                                      {RecordingTrackRole::microphone, microphoneSound}},
                     .workingCopyURL = folder / "working.caf",
                     .prompt = std::nullopt,
                     .chainsPreviousText = true,
                     .terms = {},
                     .sharesAudioAtSpeechCuts = false};
  const JobEngines engines{std::make_shared<InstantDetector>(), std::make_shared<InstantSeparator>(),
                           std::make_shared<InstantRecognizer>(), {}};
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    TranscriptionJob job(request, engines, std::make_shared<InMemoryJobStore>(), std::make_shared<OpenGate>(),
                         JobAudio::standard());
    benchmark::DoNotOptimize(job.run());
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    state.counters["ratioToAudio"] = elapsed.count() / (static_cast<double>(minutes) * 60);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(twoTrackCall)->Arg(5)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

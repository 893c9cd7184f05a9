// Triage of one hour of 48 kHz mono sound on one core; the goal is at least
// 200 times real time ("realtime" counter). The sound is speech-like noise
// bursts with pauses, read through a source that makes it on the fly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "AudioTriage/TriageAnalyzer.hpp"
#include "TolvaCore/PCMSource.hpp"

namespace {

using namespace tolva;

constexpr double rate = 48000;

// Ten seconds of sound, repeated: 2 s bursts of noise with 0.5 s pauses
// over a faint 50 Hz hum.
class LoopedSound final : public TolvaCore::PCMSource {
 public:
  explicit LoopedSound(std::int64_t frames) : frames_(frames), loop_(std::size_t(rate * 10)) {
    std::mt19937 generator(7);
    std::normal_distribution<float> noise(0, 0.05f);
    for (std::size_t i = 0; i < loop_.size(); ++i) {
      const bool speaking = std::fmod(double(i) / rate, 2.5) < 2.0;
      loop_[i] = (speaking ? noise(generator) : 0.0f) + 0.001f * float(std::sin(2 * M_PI * 50 * double(i) / rate));
    }
  }
  double sampleRate() const override { return rate; }
  std::int64_t frameCount() const override { return frames_; }
  std::vector<float> readFrames(std::int64_t lower, std::int64_t upper) override {
    const std::int64_t start = std::max<std::int64_t>(lower, 0);
    const std::int64_t end = std::min(upper, frames_);
    std::vector<float> out(std::size_t(std::max<std::int64_t>(end - start, 0)));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = loop_[std::size_t(start + std::int64_t(i)) % loop_.size()];
    return out;
  }

 private:
  std::int64_t frames_;
  std::vector<float> loop_;
};

void MeasureOneHourAt48k(benchmark::State& state) {
  LoopedSound source(std::int64_t(3600 * rate));
  for (auto _ : state) {
    benchmark::DoNotOptimize(AudioTriage::TriageAnalyzer::measure(source, std::nullopt, false));
  }
  state.counters["realtime"] =
      benchmark::Counter(3600.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(MeasureOneHourAt48k)->Unit(benchmark::kSecond)->Iterations(1);

void SpeakerLevelsOfOneHourAt48k(benchmark::State& state) {
  LoopedSound source(std::int64_t(3600 * rate));
  TolvaCore::Diarization diarization;
  for (std::int64_t s = 0; s < 3600; s += 10) {
    const std::int64_t tick = s * 48000;
    diarization.turns.push_back({TolvaCore::SpeakerID{(s / 10) % 3}, TolvaCore::SampleRange(tick, tick + 96000)});
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        AudioTriage::TriageAnalyzer::addSpeakerLevels(TolvaCore::TriageReport{}, source, diarization, {}));
  }
  state.counters["realtime"] =
      benchmark::Counter(3600.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(SpeakerLevelsOfOneHourAt48k)->Unit(benchmark::kSecond)->Iterations(1);

void FrameFeaturesOfOneHourAt48k(benchmark::State& state) {
  LoopedSound source(std::int64_t(3600 * rate));
  for (auto _ : state) benchmark::DoNotOptimize(AudioTriage::TriageAnalyzer::frameFeatures(source));
  state.counters["realtime"] =
      benchmark::Counter(3600.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(FrameFeaturesOfOneHourAt48k)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

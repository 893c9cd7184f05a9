// Triage of one hour of 48 kHz mono sound on one core; the goal is at least
// 200 times real time ("realtime" counter). The sound is speech-like noise
// bursts with pauses, read through a source that makes it on the fly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "AudioTriage/TriageAnalyzer.hpp"
#include "LoopedSource.hpp"

namespace {

using namespace tolva;

constexpr double rate = 48000;

// Ten seconds of sound: 2 s bursts of noise with 0.5 s pauses over a faint
// 50 Hz hum.
std::vector<float> burstsOverHum() {
  std::vector<float> loop(std::size_t(rate * 10));
  std::mt19937 generator(7);
  std::normal_distribution<float> noise(0, 0.05f);
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const bool speaking = std::fmod(double(i) / rate, 2.5) < 2.0;
    loop[i] = (speaking ? noise(generator) : 0.0f) + 0.001f * float(std::sin(2 * M_PI * 50 * double(i) / rate));
  }
  return loop;
}

LoopedSource oneHour() { return LoopedSource(burstsOverHum(), rate, std::int64_t(3600 * rate)); }

void MeasureOneHourAt48k(benchmark::State& state) {
  LoopedSource source = oneHour();
  for (auto _ : state) {
    benchmark::DoNotOptimize(AudioTriage::TriageAnalyzer::measure(source, std::nullopt, false));
  }
  state.counters["realtime"] =
      benchmark::Counter(3600.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(MeasureOneHourAt48k)->Unit(benchmark::kSecond)->Iterations(1);

void SpeakerLevelsOfOneHourAt48k(benchmark::State& state) {
  LoopedSource source = oneHour();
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
  LoopedSource source = oneHour();
  for (auto _ : state) benchmark::DoNotOptimize(AudioTriage::TriageAnalyzer::frameFeatures(source));
  state.counters["realtime"] =
      benchmark::Counter(3600.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(FrameFeaturesOfOneHourAt48k)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

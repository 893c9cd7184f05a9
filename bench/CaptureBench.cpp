// How fast the recording pipeline turns sound into segment files: two
// 48 kHz tracks fed in 10 ms blocks, as the recorders feed them. The
// "realtime" counter is seconds of two-track recording made per second of
// CPU time (or of wall time, fsyncs included, in the real_time run).
#include "Capture/RecordingPipeline.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace tolva;

std::vector<float> speechLikeSound(std::size_t frames) {
  std::vector<float> samples(frames);
  std::uint32_t noise = 12345;
  for (std::size_t i = 0; i < frames; ++i) {
    noise = noise * 1664525u + 1013904223u;
    const double t = double(i) / 48000.0;
    const double envelope = 0.5 + 0.5 * std::sin(2 * M_PI * 3.0 * t);
    samples[i] = float(envelope * (0.3 * std::sin(2 * M_PI * 180.0 * t) + 0.1 * std::sin(2 * M_PI * 1250.0 * t)) +
                       0.01 * (double(noise >> 8) / 16777216.0 - 0.5));
  }
  return samples;
}

void twoTrackRecording(benchmark::State& state) {
  constexpr std::size_t block = 480;
  constexpr std::size_t seconds = 60;
  const auto sound = speechLikeSound(seconds * 48000);
  const auto folder = std::filesystem::temp_directory_path() / ("tolva-capture-bench-" + std::to_string(::getpid()));
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
    const Capture::RecorderConfiguration configuration{folder, 60, false, 3};
    Capture::RecordingPipeline microphone(configuration, TolvaCore::Date::now(), TolvaCore::RecordingTrackRole::microphone,
                                          std::make_shared<Capture::SystemFileGate>(), [](const Capture::RecorderEvent&) {});
    Capture::RecordingPipeline system(configuration, TolvaCore::Date::now(), TolvaCore::RecordingTrackRole::system,
                                      std::make_shared<Capture::SystemFileGate>(), [](const Capture::RecorderEvent&) {});
    for (std::size_t at = 0; at < sound.size(); at += block) {
      microphone.append(sound.data() + at, block);
      system.append(sound.data() + at, block);
    }
    microphone.finish();
    system.finish();
  }
  std::filesystem::remove_all(folder);
  state.counters["realtime"] = benchmark::Counter(double(seconds), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(twoTrackRecording)->Unit(benchmark::kMillisecond);
BENCHMARK(twoTrackRecording)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

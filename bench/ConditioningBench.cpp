// Conditioning one hour of 48 kHz mono speech on one core, as times real
// time ("realtime" counter); the goal without hum is at least 1,500. Argument
// 1 adds mains hum to the triage, so the plan carries three notches as well:
// the slowest case.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "AudioIO/AudioFileSource.hpp"
#include "Conditioning/Conditioner.hpp"
#include "Conditioning/ConditioningPlanner.hpp"
#include "LoopedSource.hpp"

namespace {

using namespace tolva;

std::vector<float> spokenSample(const std::filesystem::path& folder) {
  const auto raw = folder / "speech22.wav";
  const auto wav = folder / "speech.wav";
  const std::string command = "espeak-ng -v en -w " + raw.string() +
                              " 'One hour of speech for conditioning, said again and again.' && sox " +
                              raw.string() + " -r 48000 " + wav.string() + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return std::vector<float>(48000, 0.01f);
  AudioIO::AudioFileSource source(wav);
  return source.readFrames(0, source.frameCount());
}

void ConditionOneHourAt48k(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tolva-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path folder = pattern;
  const std::int64_t frames = 3600LL * 48000;
  LoopedSource source(spokenSample(folder), 48000, frames);
  TolvaCore::TriageReport report;
  report.measurements.integratedLoudnessLUFS = -30;
  report.measurements.noiseFloorDB = -70;
  report.measurements.truePeakDBTP = -10;
  if (state.range(0) == 1) {
    report.measurements.humFrequencyHz = 50;
    report.flags.insert(TolvaCore::TriageFlag::mainsHum);
  }
  const auto plan = Conditioning::ConditioningPlanner::plan(report);
  for (auto _ : state) {
    Conditioning::Conditioner::run(source, plan, {}, folder / "conditioned.caf");
  }
  state.counters["realtime"] =
      benchmark::Counter(3600.0 * double(state.iterations()), benchmark::Counter::kIsRate);
  std::filesystem::remove_all(folder);
}
BENCHMARK(ConditionOneHourAt48k)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

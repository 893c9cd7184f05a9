#include "ChunkPlanner/ChunkPlanner.hpp"

#include <benchmark/benchmark.h>

#include <random>

using namespace tolva::ChunkPlanner;
using tolva::TolvaCore::SampleRange;

// Three hours of conversational speech with crosstalk and 20 ms frame
// features: planning must cost far less than conditioning the same sound.
static void planThreeHours(benchmark::State& state) {
  constexpr Ticks hour = 48'000LL * 3600;
  ChunkPlannerInput input;
  input.totalTicks = 3 * hour;
  std::mt19937_64 random(7);
  std::uniform_int_distribution<Ticks> utterance(48'000, 48'000 * 40), gap(4'800, 48'000 * 3);
  for (Ticks at = 0; at < input.totalTicks;) {
    const Ticks end = at + utterance(random);
    input.speech.push_back({SampleRange(at, end), 0.9f});
    if (end % 7 == 0) input.overlaps.push_back(SampleRange(end - 24'000, end));
    at = end + gap(random);
  }
  input.features.hopTicks = 960;
  std::uniform_real_distribution<float> energy(-60, -20);
  for (Ticks k = 0; k < input.totalTicks / 960; ++k) {
    input.features.energyDB.push_back(energy(random));
    input.features.speechProbability.push_back(0.7f);
  }
  for (auto _ : state) benchmark::DoNotOptimize(plan(input, ChunkPlannerSettings::standard()));
}
BENCHMARK(planThreeHours)->Unit(benchmark::kMillisecond);

// Speed of the Silero VAD forward pass on one core, in the blocks the speech
// detector reads (32 frames of 4096 samples, 8.192 s). The counter
// "realTime" is seconds of sound scored per second; the goal is at least 1000.
// Run from the source folder, or with TOLVA_SOURCE_DIR set to it.
#include <benchmark/benchmark.h>
#include <cblas.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "Platform/SileroVad/SileroVadNetwork.hpp"

namespace {

using tolva::SileroVad::SileroVadNetwork;
using tolva::SileroVad::SileroVadState;

std::filesystem::path modelFile() {
  const char* source = std::getenv("TOLVA_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / ".deps/silero_vad_v6.onnx";
}

void scoreBlocks(benchmark::State& state) {
  openblas_set_num_threads(1);
  const SileroVadNetwork network(modelFile());
  const std::size_t blockSamples = static_cast<std::size_t>(state.range(0));
  std::mt19937 random(7);
  std::normal_distribution<float> hiss(0.0f, 0.05f);
  std::vector<float> block(blockSamples);
  for (std::size_t i = 0; i < block.size(); ++i) {
    block[i] = 0.3f * std::sin(0.07f * static_cast<float>(i)) + hiss(random);
  }
  SileroVadState stream;
  for (auto _ : state) benchmark::DoNotOptimize(network.score(block, stream));
  state.counters["realTime"] = benchmark::Counter(static_cast<double>(blockSamples) / 16000.0,
                                                  benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(scoreBlocks)->Arg(4096)->Arg(131072)->Unit(benchmark::kMillisecond);

}  // namespace

// The per-step cost of the term bias at a real vocabulary size, and the
// speed check's signal.
#include "Recognition/SpeedCheckAudio.hpp"
#include "Recognition/TermBiasFilter.hpp"

#include <benchmark/benchmark.h>

namespace {

using tolva::Recognition::TermBias;
using tolva::Recognition::TermBiasFilter;
using tolva::Recognition::TermBiasStrength;
using tolva::Recognition::TokenList;

// `terms` terms of four tokens each, one decoding step after the first two
// tokens of the last term, over 51,865 logits.
void termBiasStep(benchmark::State& state) {
  const auto terms = state.range(0);
  std::vector<TokenList> wordStarts, continuations;
  for (std::int64_t i = 0; i < terms; ++i) {
    wordStarts.push_back({4 * i + 1, 4 * i + 2, 4 * i + 3, 4 * i + 4});
    continuations.push_back({4 * i + 2, 4 * i + 3, 4 * i + 4, 4 * i + 5});
  }
  TermBiasFilter filter(TermBias::make(wordStarts, continuations, TermBiasStrength::standard()));
  std::vector<float> logits(51865, 0.0f);
  const std::vector<std::int64_t> tokens{50258, 50259, 50359, 4 * (terms - 1) + 1, 4 * (terms - 1) + 2};
  for (auto _ : state) {
    filter.filterLogits(logits, tokens);
    benchmark::DoNotOptimize(logits.data());
  }
}
BENCHMARK(termBiasStep)->Arg(10)->Arg(100)->Arg(1000);

void speedCheckSignal(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tolva::Recognition::SpeedCheckAudio::samples());
}
BENCHMARK(speedCheckSignal);

}  // namespace

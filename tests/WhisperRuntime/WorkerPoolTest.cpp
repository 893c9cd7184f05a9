// The runtime's persistent worker pool and the steps it shares out:
// every part runs exactly once whoever takes it, a pool in use never blocks
// a second caller, and the steps it shares give the same numbers on any
// number of threads.
#include "Platform/WhisperRuntime/NetworkLayers.hpp"
#include "Platform/WhisperRuntime/WorkerPool.hpp"

#include <cblas.h>
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>
#include <vector>

namespace tolva::WhisperRuntime {
namespace {

struct Counts {
  std::vector<std::atomic<int>> runs;
  WorkerPool* pool = nullptr;
  explicit Counts(std::size_t parts) : runs(parts) {}
};

void countPart(void* context, std::int64_t part) { ++static_cast<Counts*>(context)->runs[part]; }

bool eachRanOnce(const Counts& counts) {
  for (const auto& count : counts.runs) {
    if (count != 1) return false;
  }
  return true;
}

TEST(WorkerPoolTest, RunsEveryPartOnceForAnyShareOfThreads) {
  WorkerPool pool(3);
  EXPECT_EQ(pool.threads(), 4);
  for (const auto& [parts, threads] : std::vector<std::pair<std::int64_t, std::int64_t>>{
           {0, 4}, {1, 4}, {3, 4}, {4, 4}, {1000, 4}, {1000, 2}, {1000, 1}, {1000, 64}, {70000, 4}}) {
    for (int repeat = 0; repeat < 50; ++repeat) {
      Counts counts(static_cast<std::size_t>(parts));
      pool.run(parts, threads, countPart, &counts);
      ASSERT_TRUE(eachRanOnce(counts)) << parts << " parts on " << threads << " threads";
    }
  }
}

// With more workers than cores, signalled workers often wake after their
// step has ended or while the next one runs; they must neither run a part
// twice nor take one of a step they were not let into.
TEST(WorkerPoolTest, WorkersWakingLateLeaveEveryPartRunOnce) {
  WorkerPool pool(4 * allowedProcessors());
  for (int step = 0; step < 3000; ++step) {
    const std::int64_t parts = 1 + step % 40;
    Counts counts(static_cast<std::size_t>(parts));
    pool.run(parts, pool.threads(), countPart, &counts);
    ASSERT_TRUE(eachRanOnce(counts)) << "step " << step;
  }
}

TEST(WorkerPoolTest, AStepInsideAStepAndConcurrentCallersRunOnTheirOwnThreads) {
  WorkerPool pool(3);
  Counts outer(8);
  outer.pool = &pool;
  std::atomic<int> innerDone{0};
  struct Nested {
    Counts* outer;
    std::atomic<int>* innerDone;
  } nested{&outer, &innerDone};
  pool.run(8, 4, [](void* context, std::int64_t part) {
    auto& n = *static_cast<Nested*>(context);
    Counts inner(16);
    n.outer->pool->run(16, 4, countPart, &inner);
    if (eachRanOnce(inner)) ++*n.innerDone;
    ++n.outer->runs[part];
  }, &nested);
  EXPECT_TRUE(eachRanOnce(outer));
  EXPECT_EQ(innerDone, 8);

  std::atomic<int> completeSteps{0};
  auto caller = [&] {
    for (int step = 0; step < 300; ++step) {
      Counts counts(64);
      pool.run(64, 4, countPart, &counts);
      if (eachRanOnce(counts)) ++completeSteps;
    }
  };
  {
    std::jthread first(caller), second(caller);
  }
  EXPECT_EQ(completeSteps, 600);
}

TEST(WorkerPoolTest, ThreadsAreBoundedByTheAffinityMaskAndTheConfiguredCount) {
  const int previous = openblas_get_num_threads();
  EXPECT_GE(allowedProcessors(), 1);
  openblas_set_num_threads(1);
  EXPECT_EQ(configuredThreads(), 1);
  openblas_set_num_threads(2);
  EXPECT_EQ(configuredThreads(), std::min<std::int64_t>(2, allowedProcessors()));
  openblas_set_num_threads(previous);
}

// Each output row is computed whole by one thread, so the shared steps give
// the same numbers on one thread and on several.
TEST(WorkerPoolTest, SharedStepsAreTheSameOnOneThreadAndOnSeveral) {
  constexpr std::int64_t in = 512, out = 4096, rows = 1500;
  std::mt19937 random(3);
  std::normal_distribution<float> normal(0.0f, 1.0f);
  std::vector<float> weights(in * out), bias(out);
  for (float& w : weights) w = normal(random);
  for (float& b : bias) b = normal(random);
  const Linear layer{in, out, WeightMatrix(weights, out, in), bias};
  // An odd width, so threads' slices of its rows end between vector lanes.
  constexpr std::int64_t oddOut = 1003;
  const Linear oddLayer{in, oddOut, WeightMatrix(std::vector<float>(weights.begin(), weights.begin() + in * oddOut), oddOut, in),
                        std::vector<float>(bias.begin(), bias.begin() + oddOut)};
  LayerNorm norm{std::vector<float>(in, 1.5f), std::vector<float>(in, 0.25f)};
  std::vector<float> x(rows * in);
  for (float& v : x) v = normal(random);

  const int previous = openblas_get_num_threads();
  auto stepsOn = [&](int threads) {
    openblas_set_num_threads(threads);
    std::vector<float> product(out), normed = x, activated = x;
    applyLinear(layer, x.data(), 1, product.data());
    // Several products shared out as one step: each lands whole in its own output.
    std::vector<float> first(out), second(out);
    applyLinears({{&layer, first.data()}, {&layer, second.data()}}, x.data());
    EXPECT_EQ(first, product);
    EXPECT_EQ(second, product);
    // GELU applied by the threads that wrote the rows, as applied afterwards.
    std::vector<float> fused(oddOut), separate(oddOut);
    applyLinears({{&oddLayer, fused.data(), true}}, x.data());
    applyLinear(oddLayer, x.data(), 1, separate.data());
    applyGelu(separate.data(), oddOut);
    EXPECT_EQ(fused, separate);
    applyLayerNorm(norm, normed.data(), rows, in);
    applyGelu(activated.data(), rows * in - 5);
    return std::vector<std::vector<float>>{product, normed, activated, fused};
  };
  const auto single = stepsOn(1);
  const auto several = stepsOn(3);
  openblas_set_num_threads(previous);
  for (std::size_t i = 0; i < single.size(); ++i) EXPECT_EQ(single[i], several[i]) << "step " << i;
}

}  // namespace
}  // namespace tolva::WhisperRuntime

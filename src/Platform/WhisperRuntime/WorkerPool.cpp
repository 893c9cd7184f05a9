#include "Platform/WhisperRuntime/WorkerPool.hpp"

#include <cblas.h>
#include <sched.h>

#include <algorithm>
#include <chrono>

namespace tolva::WhisperRuntime {
namespace {

// Long enough to bridge the gaps between a decoder step's parallel calls,
// short enough that idle workers leave the cores to the matrix library.
constexpr auto spinTime = std::chrono::microseconds(200);

// A share's claim: the step's number, less its top bits, above the next
// part's index. A share left untouched for 2^48 steps could be taken for
// one claimed in the current step: centuries of steps.
constexpr int partBits = 16;
constexpr std::int64_t maxParts = std::int64_t{1} << partBits;

std::uint64_t claimOf(std::uint64_t step, std::int64_t part) {
  return (step << partBits) | static_cast<std::uint64_t>(part);
}

bool claimedIn(std::uint64_t claim, std::uint64_t step) { return (claim >> partBits) == (step << partBits >> partBits); }

void relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

}  // namespace

WorkerPool::WorkerPool(std::int64_t workers)
    : signals_(new Signal[std::max<std::int64_t>(workers, 0)]), shares_(new Share[std::max<std::int64_t>(workers, 0) + 1]) {
  for (std::int64_t i = 0; i < workers; ++i) workers_.emplace_back([this, i] { serve(i); });
}

WorkerPool::~WorkerPool() {
  stopping_.store(true);
  for (std::size_t i = 0; i < workers_.size(); ++i) {
    signals_[i].wake.fetch_add(1, std::memory_order_release);
    signals_[i].wake.notify_one();
  }
  workers_.clear();  // joins
}

void WorkerPool::run(std::int64_t parts, std::int64_t threads, void (*task)(void*, std::int64_t), void* context) {
  const std::int64_t helpers = std::min({threads, this->threads(), parts}) - 1;
  // More parts than a claim can count are left to the caller: no step of
  // the runtime comes near it.
  if (helpers <= 0 || parts >= maxParts || busy_.exchange(true, std::memory_order_acquire)) {
    for (std::int64_t part = 0; part < parts; ++part) task(context, part);
    return;
  }
  ++step_;
  published_.parts = parts;
  published_.sharers = helpers + 1;
  published_.task = task;
  published_.context = context;
  published_.helpers.store(helpers, std::memory_order_relaxed);
  // Sequentially consistent with each worker's count and look before it
  // sleeps, so either it sees the step or this sees it counted and wakes it.
  // The count's line is written only when a worker falls asleep or wakes:
  // while all spin, this reads a line already here, not each worker's.
  published_.step.store(step_, std::memory_order_seq_cst);
  if (sleepers_.count.load(std::memory_order_seq_cst) != 0) {
    for (std::int64_t i = 0; i < helpers; ++i) {
      if (signals_[i].sleeping.load(std::memory_order_seq_cst)) {
        signals_[i].wake.fetch_add(1, std::memory_order_release);
        signals_[i].wake.notify_one();
      }
    }
  }
  takeParts(0, step_);
  // Every part is taken; close the step and wait for the helpers inside to
  // finish theirs. Each marks itself inside on its own line, and the close
  // and the marks are sequentially consistent: a helper either sees the
  // step closed and stays out, or is seen inside and waited for.
  published_.closed.store(step_, std::memory_order_seq_cst);
  for (std::int64_t i = 0; i < helpers; ++i) {
    for (int spins = 0; signals_[i].inside.load(std::memory_order_seq_cst) == step_; ++spins) {
      if (spins < 4096) {
        relax();
      } else {
        std::this_thread::yield();
      }
    }
  }
  busy_.store(false, std::memory_order_release);
}

bool WorkerPool::join(std::int64_t index, std::uint64_t step) {
  signals_[index].inside.store(step, std::memory_order_seq_cst);
  // Steps follow one another, so step `step` is open while the one before
  // it is the last closed.
  if (published_.closed.load(std::memory_order_seq_cst) + 1 == step) return true;
  signals_[index].inside.store(0, std::memory_order_release);  // too late: stay out
  return false;
}

bool WorkerPool::claim(std::int64_t share, std::uint64_t step, std::int64_t& part) {
  const std::int64_t parts = published_.parts, sharers = published_.sharers;
  const std::int64_t first = parts * share / sharers, end = parts * (share + 1) / sharers;
  std::atomic<std::uint64_t>& claim = shares_[share].claim;
  std::uint64_t seen = claim.load(std::memory_order_relaxed);
  while (true) {
    part = claimedIn(seen, step) ? static_cast<std::int64_t>(seen & (maxParts - 1)) : first;
    if (part >= end) return false;
    if (claim.compare_exchange_weak(seen, claimOf(step, part + 1), std::memory_order_relaxed)) return true;
  }
}

void WorkerPool::takeParts(std::int64_t own, std::uint64_t step) {
  const std::int64_t sharers = published_.sharers;
  for (std::int64_t k = 0; k < sharers; ++k) {
    for (std::int64_t part = 0; claim((own + k) % sharers, step, part);) published_.task(published_.context, part);
  }
}

void WorkerPool::serve(std::int64_t index) {
  Signal& own = signals_[index];
  std::uint64_t seen = 0;
  while (true) {
    const auto spinUntil = std::chrono::steady_clock::now() + spinTime;
    std::uint64_t step = seen;
    for (int spins = 0; (step = published_.step.load(std::memory_order_acquire)) == seen && !stopping_.load(); ++spins) {
      if (spins % 64 == 63) {
        // The caller read this mark at the end of the last step; written
        // again while idle, it is back in this core's cache, and joining the
        // next step writes locally instead of waiting a round trip between
        // cores (measured: a small step's time falls by about a twentieth).
        own.inside.store(0, std::memory_order_relaxed);
        if (std::chrono::steady_clock::now() > spinUntil) {
          // Read before the flag goes up: any wake-up after that changes it.
          const std::uint32_t word = own.wake.load(std::memory_order_acquire);
          own.sleeping.store(true, std::memory_order_seq_cst);
          sleepers_.count.fetch_add(1, std::memory_order_seq_cst);
          if (published_.step.load(std::memory_order_seq_cst) == seen && !stopping_.load()) {
            own.wake.wait(word, std::memory_order_acquire);
          }
          own.sleeping.store(false, std::memory_order_relaxed);
          sleepers_.count.fetch_sub(1, std::memory_order_relaxed);
          continue;
        }
      }
      relax();
    }
    if (stopping_.load()) return;
    seen = step;
    // Inside the step its fields stay as published: the caller waits for
    // every helper that joined before it returns.
    if (index >= published_.helpers.load(std::memory_order_relaxed) || !join(index, seen)) continue;
    takeParts(index + 1, seen);
    own.inside.store(0, std::memory_order_release);
  }
}

WorkerPool& WorkerPool::shared() {
  static WorkerPool pool(allowedProcessors() - 1);
  return pool;
}

std::int64_t allowedProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) return std::max(1u, std::thread::hardware_concurrency());
  return std::max(1, CPU_COUNT(&set));
}

std::int64_t configuredThreads() {
  static const std::int64_t allowed = allowedProcessors();
  return std::clamp<std::int64_t>(openblas_get_num_threads(), 1, allowed);
}

}  // namespace tolva::WhisperRuntime

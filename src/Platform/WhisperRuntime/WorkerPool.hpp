#pragma once
// Threads that stay alive between the runtime's parallel steps. A decoder
// step makes well over a hundred short parallel calls, so starting threads
// per call would cost more than the work; idle workers spin briefly, then
// sleep until the next step is published.
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace tolva::WhisperRuntime {

class WorkerPool {
 public:
  // `workers` threads beside each caller, at most 254.
  explicit WorkerPool(std::int64_t workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Threads a step can use: the workers and the caller.
  std::int64_t threads() const { return static_cast<std::int64_t>(workers_.size()) + 1; }

  // Runs task(context, part) once for each part in [0, parts) on up to
  // `threads` threads, the caller's included, and returns when all are done.
  // Which thread runs a part is not fixed, so a part's result must depend on
  // the part alone. Tasks must not throw. A call made while the pool is busy
  // (another caller's step, or a task of this one) runs every part on the
  // calling thread.
  void run(std::int64_t parts, std::int64_t threads, void (*task)(void*, std::int64_t), void* context);

  // The process's pool: one worker fewer than the cores its affinity mask
  // allows, started on first use.
  static WorkerPool& shared();

 private:
  void serve(std::uint32_t index);
  void takeParts();

  std::vector<std::jthread> workers_;
  std::atomic<bool> busy_{false};
  // Generation in the high 24 bits, helping workers in the low 8: read as one
  // value, so a worker never pairs one step's count with another's generation.
  std::atomic<std::uint32_t> ticket_{0};
  std::atomic<std::int64_t> nextPart_{0};
  std::atomic<std::int64_t> helpersLeft_{0};
  std::atomic<bool> stopping_{false};
  std::int64_t parts_ = 0;
  void (*task_)(void*, std::int64_t) = nullptr;
  void* context_ = nullptr;
};

// The processors this process may run on, from its affinity mask.
std::int64_t allowedProcessors();

// How many threads the runtime's steps may use: the processors the affinity
// mask allows, and no more than the BLAS library is configured for
// (OPENBLAS_NUM_THREADS or openblas_set_num_threads), so one setting governs
// the matrix products and our own parallel steps alike.
std::int64_t configuredThreads();

}  // namespace tolva::WhisperRuntime

#pragma once
// Threads that stay alive between the runtime's parallel steps. A decoder
// step makes well over a hundred short parallel calls, so starting threads
// per call would cost more than the work; idle workers spin briefly, then
// sleep until the next step is published.
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace tolva::WhisperRuntime {

class WorkerPool {
 public:
  // `workers` threads beside each caller.
  explicit WorkerPool(std::int64_t workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Threads a step can use: the workers and the caller.
  std::int64_t threads() const { return static_cast<std::int64_t>(workers_.size()) + 1; }

  // Runs task(context, part) once for each part in [0, parts) on up to
  // `threads` threads, the caller's included, and returns when all are done.
  // Each thread first runs its own even share of the parts, the same share
  // for the same counts from one call to the next, so the memory a part
  // reads is still in that core's cache the next time; then it helps with
  // the others'. Which thread runs a part is therefore not fixed, so a
  // part's result must depend on the part alone. Tasks must not throw. A
  // call made while the pool is busy (another caller's step, or a task of
  // this one) runs every part on the calling thread.
  // The call waits only for the helpers that joined the step: a signalled
  // worker that wakes after the caller has taken the last part stays out, so
  // a worker without a core (on a busy machine) never holds up a step.
  void run(std::int64_t parts, std::int64_t threads, void (*task)(void*, std::int64_t), void* context);

  // The process's pool: one worker fewer than the cores its affinity mask
  // allows, started on first use.
  static WorkerPool& shared();

 private:
  // A worker's own line. A worker that found no step for a while sleeps on
  // its own word, so a step wakes only the sleepers it uses.
  struct alignas(64) Signal {
    std::atomic<std::uint32_t> wake{0};
    std::atomic<bool> sleeping{false};
    // The step the worker has joined, 0 when none.
    std::atomic<std::uint64_t> inside{0};
  };

  // Everything a helper needs to join a step, on one line that every
  // spinning worker watches: one transfer brings a helper the step and how
  // to run it, where each further line read on joining costs a round trip
  // between cores (0.2-0.6 µs measured on eight cores).
  struct alignas(64) Published {
    std::atomic<std::uint64_t> step{0};
    std::atomic<std::int64_t> helpers{0};
    // The last step closed to helpers: step `s` is open while it is `s - 1`.
    std::atomic<std::uint64_t> closed{0};
    // Fixed while a step is open; read only by helpers let in.
    std::int64_t parts = 0, sharers = 0;
    void (*task)(void*, std::int64_t) = nullptr;
    void* context = nullptr;
  };

  // One thread's share of the parts, claimed one at a time: the step's
  // number beside the next part to run. A share still marked with an
  // earlier step is untouched and starts at its first part, so the caller
  // writes no thread's line to open a step.
  struct alignas(64) Share {
    std::atomic<std::uint64_t> claim{0};
  };

  void serve(std::int64_t index);
  // Worker `index` joins step `step` if it is still open to helpers.
  bool join(std::int64_t index, std::uint64_t step);
  // Runs what is left of share `own`, then of the others'.
  void takeParts(std::int64_t own, std::uint64_t step);
  // Claims share `share`'s next part of step `step`; false once none is left.
  bool claim(std::int64_t share, std::uint64_t step, std::int64_t& part);

  // How many workers are asleep or about to be: a worker raises its own
  // flag, then counts itself; a step checks the flags only when the count
  // is not 0.
  struct alignas(64) Sleepers {
    std::atomic<std::int64_t> count{0};
  };

  Published published_;
  Sleepers sleepers_;
  std::unique_ptr<Signal[]> signals_;
  // The caller's share first, then one per worker.
  std::unique_ptr<Share[]> shares_;
  std::vector<std::jthread> workers_;
  // The caller's own state and the stop mark each on a line of their own:
  // beside the pointers the workers read, every step's writes here would
  // take those from every worker's cache.
  alignas(64) std::atomic<bool> busy_{false};
  std::uint64_t step_ = 0;
  alignas(64) std::atomic<bool> stopping_{false};
};

// The processors this process may run on, from its affinity mask.
std::int64_t allowedProcessors();

// How many threads the runtime's steps may use: the processors the affinity
// mask allows, and no more than the BLAS library is configured for
// (OPENBLAS_NUM_THREADS or openblas_set_num_threads), so one setting governs
// the matrix products and our own parallel steps alike.
std::int64_t configuredThreads();

}  // namespace tolva::WhisperRuntime

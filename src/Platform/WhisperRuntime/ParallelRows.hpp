#pragma once
// Splits `rows` rows of work over the runtime's threads when there is enough
// of it: `rowCost` is the work of one row and `minimumPerThread` the least
// work worth a thread of its own. `work(first, last)` runs once per slice on
// the shared worker pool, the caller's thread included, and must not throw.
// A row is always computed whole by one thread, so results do not depend on
// how many threads share the rows.
#include "Platform/WhisperRuntime/WorkerPool.hpp"

#include <algorithm>
#include <cstdint>

namespace tolva::WhisperRuntime {

inline constexpr std::int64_t slicesPerThread = 8;

template <class Work>
void parallelRows(std::int64_t rows, std::int64_t rowCost, std::int64_t minimumPerThread, Work work) {
  const std::int64_t wanted = rows * rowCost / minimumPerThread;
  const std::int64_t threads = wanted <= 1 ? 1 : std::clamp<std::int64_t>(wanted, 1, std::min(configuredThreads(), rows));
  if (threads <= 1) {
    work(0, rows);
    return;
  }
  // A few slices per thread, taken as threads come free: a thread that lost
  // its core holds back one small slice rather than a whole share.
  const std::int64_t wantedSlices = std::min(rows, threads * slicesPerThread);
  struct Slices {
    Work& work;
    std::int64_t rows, chunk;
  } slices{work, rows, (rows + wantedSlices - 1) / wantedSlices};
  const std::int64_t parts = (rows + slices.chunk - 1) / slices.chunk;
  WorkerPool::shared().run(parts, threads, [](void* context, std::int64_t part) {
    auto& s = *static_cast<Slices*>(context);
    s.work(part * s.chunk, std::min(s.rows, (part + 1) * s.chunk));
  }, &slices);
}

}  // namespace tolva::WhisperRuntime

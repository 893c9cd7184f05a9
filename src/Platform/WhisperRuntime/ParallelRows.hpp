#pragma once
// Splits `rows` rows of work over the machine's cores when there is enough of
// it: `rowCost` is the work of one row and `minimumPerThread` the least work
// worth a thread of its own. `work(first, last)` runs once per slice; the
// caller's thread takes the first slice and waits for the others.
#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

namespace tolva::WhisperRuntime {

template <class Work>
void parallelRows(std::int64_t rows, std::int64_t rowCost, std::int64_t minimumPerThread, Work work) {
  const std::int64_t cores = std::max(1u, std::thread::hardware_concurrency());
  const std::int64_t threads = std::clamp<std::int64_t>(rows * rowCost / minimumPerThread, 1, std::min(cores, rows));
  if (threads <= 1) {
    work(0, rows);
    return;
  }
  std::vector<std::jthread> workers;
  const std::int64_t chunk = (rows + threads - 1) / threads;
  for (std::int64_t begin = chunk; begin < rows; begin += chunk) {
    workers.emplace_back([=] { work(begin, std::min(rows, begin + chunk)); });
  }
  work(0, std::min(rows, chunk));
}

}  // namespace tolva::WhisperRuntime

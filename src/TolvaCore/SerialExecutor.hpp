#pragma once
// The executor of an actor: operations submitted to it run one at a time, in
// the order they were submitted, on the executor's own thread. An actor owns
// one and submits every operation that touches its state, so that state is
// never touched by two threads at once.
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>

namespace tolva::TolvaCore {

// Submitting to an executor that has been shut down.
struct ExecutorShutDown : std::logic_error {
  ExecutorShutDown() : std::logic_error("the executor has been shut down") {}
};

class SerialExecutor {
 public:
  // Starts the executor's thread.
  SerialExecutor();
  // Shuts down (see `shutdown`).
  ~SerialExecutor();
  SerialExecutor(const SerialExecutor&) = delete;
  SerialExecutor& operator=(const SerialExecutor&) = delete;

  // Queues `operation` and returns the future of its result. An exception the
  // operation throws is stored in the future and rethrown by `get()`.
  // Throws ExecutorShutDown once `shutdown` has begun. Safe from any thread,
  // the executor's own included (the operation then runs after the current one).
  template <class Operation>
  auto submit(Operation operation) -> std::future<std::invoke_result_t<Operation&>> {
    using Result = std::invoke_result_t<Operation&>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(operation));
    auto future = task->get_future();
    enqueue([task] { (*task)(); });
    return future;
  }

  // True when called from an operation running on this executor.
  bool isCurrent() const;

  // Refuses further submissions, lets every operation already queued run to
  // its end, then stops the thread. Waits for that unless called from the
  // executor's own thread, where waiting could never end: the queued
  // operations then still run, after the caller's operation returns, even if
  // the executor object is gone by then. Safe to call more than once, but
  // from one thread at a time (the owner's, or the executor's own).
  void shutdown();

 private:
  struct State;
  void enqueue(std::function<void()> job);

  std::shared_ptr<State> state_;
  std::thread thread_;
};

}  // namespace tolva::TolvaCore

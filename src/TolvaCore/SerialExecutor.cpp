#include "TolvaCore/SerialExecutor.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace tolva::TolvaCore {

// Shared with the thread, so that a thread left running by a shutdown from
// inside an operation never reaches into a destroyed executor.
struct SerialExecutor::State {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> queue;
  bool closed = false;
  std::thread::id threadID;

  void run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return closed || !queue.empty(); });
      if (queue.empty()) return;
      auto job = std::move(queue.front());
      queue.pop_front();
      lock.unlock();
      job();  // packaged_task keeps the operation's exception in its future
      lock.lock();
    }
  }
};

SerialExecutor::SerialExecutor() : state_(std::make_shared<State>()) {
  std::unique_lock lock(state_->mutex);
  thread_ = std::thread([state = state_] { state->run(); });
  state_->threadID = thread_.get_id();
}

SerialExecutor::~SerialExecutor() { shutdown(); }

bool SerialExecutor::isCurrent() const {
  std::lock_guard lock(state_->mutex);
  return std::this_thread::get_id() == state_->threadID;
}

void SerialExecutor::enqueue(std::function<void()> job) {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->closed) throw ExecutorShutDown();
    state_->queue.push_back(std::move(job));
  }
  state_->wake.notify_one();
}

void SerialExecutor::shutdown() {
  {
    std::lock_guard lock(state_->mutex);
    state_->closed = true;
  }
  state_->wake.notify_one();
  if (!thread_.joinable()) return;
  if (thread_.get_id() == std::this_thread::get_id())
    thread_.detach();
  else
    thread_.join();
}

}  // namespace tolva::TolvaCore

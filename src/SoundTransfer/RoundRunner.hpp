#pragma once
#include <functional>
#include <mutex>

namespace tolva::SoundTransfer {

// Runs transfer rounds one at a time. Any number of requests made while a
// round runs collapse into one further round, run by the caller that started
// the rounds. Safe from any thread.
class RoundRunner {
 public:
  explicit RoundRunner(std::function<void()> round) : round_(std::move(round)) {}

  // When no round runs: runs rounds until none more was asked for, then
  // returns. When one runs: asks for one more and returns at once.
  void request();

 private:
  const std::function<void()> round_;
  std::mutex mutex_;
  bool running_ = false;
  bool runAgain_ = false;
};

}  // namespace tolva::SoundTransfer

#include "SoundTransfer/RoundRunner.hpp"

namespace tolva::SoundTransfer {

void RoundRunner::request() {
  {
    std::lock_guard lock(mutex_);
    if (running_) {
      runAgain_ = true;
      return;
    }
    running_ = true;
    runAgain_ = false;
  }
  try {
    while (true) {
      round_();
      // Checked and ended under one lock, so no request falls between them.
      std::lock_guard lock(mutex_);
      if (!runAgain_) {
        running_ = false;
        return;
      }
      runAgain_ = false;
    }
  } catch (...) {
    // A failing round must not leave later requests waiting on rounds that are gone.
    std::lock_guard lock(mutex_);
    running_ = false;
    throw;
  }
}

}  // namespace tolva::SoundTransfer

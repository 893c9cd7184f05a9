#pragma once
#include <exception>
#include <thread>
#include <vector>

namespace tolva::Capture {

// What a recorder lets go of on its executor and waits for outside it, where
// the threads' last operations can still run: the timer, the pump threads,
// and a failure to rethrow afterwards.
struct Teardown {
  std::jthread timer;
  std::vector<std::thread> pumps;
  std::exception_ptr error;

  // Stops the timer and waits for it and every pump.
  void finish() {
    if (timer.joinable()) {
      timer.request_stop();
      timer.join();
    }
    for (auto& pump : pumps)
      if (pump.joinable()) pump.join();
  }
};

}  // namespace tolva::Capture

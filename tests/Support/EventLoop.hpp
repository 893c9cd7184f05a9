#pragma once
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

// Runs the main thread's event loop until `done` holds or 10 s have passed;
// returns whether it held. `done` is not asked again once it has held.
inline bool processEventsUntil(const std::function<bool()>& done) {
  QDeadlineTimer deadline(10'000);
  bool held = done();
  while (!held && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    held = done();
  }
  return held;
}

// Runs the event loop for `milliseconds`, for checking that nothing arrives.
inline void processEventsFor(int milliseconds) {
  QDeadlineTimer deadline(milliseconds);
  while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

#pragma once
#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#include <functional>

namespace tolva::LibraryUI::Testing {

// The test binary's one application, on the offscreen platform so the
// screen tests in the same binary find what they need.
inline void ensureGuiApplication() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "library-tests";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

// Runs events until `done` holds or `milliseconds` pass; returns `done()`.
inline bool runEventsUntil(const std::function<bool()>& done, int milliseconds = 60'000) {
  for (int waited = 0; !done() && waited < milliseconds; waited += 10) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
  QCoreApplication::processEvents();
  return done();
}

}  // namespace tolva::LibraryUI::Testing

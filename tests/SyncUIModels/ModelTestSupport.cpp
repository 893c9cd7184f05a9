#include "ModelTestSupport.hpp"

#include <QElapsedTimer>
#include <QThread>

namespace tolva::SyncUI::Testing {

void ensureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "sync-model-test";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);
}

bool waitUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return done();
}

void deleteDropped() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void settle() {
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(2);
  }
}

std::string HeldKeyService::recoveryKey() {
  std::unique_lock lock(mutex_);
  released_.wait(lock, [&] { return isReleased_; });
  lock.unlock();
  return SampleSyncService::recoveryKey();
}

void HeldKeyService::release() {
  {
    std::lock_guard lock(mutex_);
    isReleased_ = true;
  }
  released_.notify_all();
}

}  // namespace tolva::SyncUI::Testing

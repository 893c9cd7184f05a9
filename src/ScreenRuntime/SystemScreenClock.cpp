#include "ScreenRuntime/SystemScreenClock.hpp"

#include "TolvaCore/Precondition.hpp"
#include "TolvaCore/SystemClock.hpp"

#include <QPointer>
#include <QTimer>

#include <chrono>

namespace tolva::ScreenRuntime {

SystemScreenClock::Instant SystemScreenClock::now() const { return TolvaCore::SystemClock::monotonic().now(); }

ScreenTimer SystemScreenClock::after(Duration delay, QObject* context, std::function<void()> action) {
  TolvaCore::precondition(delay >= Duration::zero(), "a timer's delay is not negative");
  TolvaCore::precondition(context != nullptr, "a timer needs a context");
  // Owned by the context, so it goes when the context goes.
  auto* timer = new QTimer(context);
  timer->setSingleShot(true);
  timer->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
    timer->deleteLater();
    action();
  });
  timer->start(std::chrono::ceil<std::chrono::milliseconds>(delay));
  return ScreenTimer([timer = QPointer<QTimer>(timer)] {
    if (timer) {
      timer->stop();
      timer->deleteLater();
    }
  });
}

}  // namespace tolva::ScreenRuntime

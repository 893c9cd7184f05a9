#include "DesktopPlatform/ContinuousScreenClock.hpp"

#include "TolvaCore/Precondition.hpp"
#include "TolvaCore/SystemClock.hpp"

#include <QPointer>
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>

namespace tolva::DesktopPlatform {

namespace {

// One armed timerfd watched by the main thread's event loop; owned by the
// context, so it goes when the context goes.
class BootTimer final : public QObject {
 public:
  BootTimer(int fd, QObject* context, std::function<void()> action)
      : QObject(context), fd_(fd), notifier_(fd, QSocketNotifier::Read, this), action_(std::move(action)) {
    connect(&notifier_, &QSocketNotifier::activated, this, [this] {
      std::uint64_t expirations = 0;
      if (::read(fd_, &expirations, sizeof expirations) < 0 && errno == EAGAIN) return;
      notifier_.setEnabled(false);
      deleteLater();
      // Held here: the action may end the context, and this timer with it.
      const auto action = std::move(action_);
      action();
    });
  }
  ~BootTimer() override { ::close(fd_); }

  void cancel() {
    notifier_.setEnabled(false);
    deleteLater();
  }

 private:
  int fd_;
  QSocketNotifier notifier_;
  std::function<void()> action_;
};

}  // namespace

ContinuousScreenClock::Instant ContinuousScreenClock::now() const {
  return TolvaCore::SystemClock::continuous().now();
}

ScreenRuntime::ScreenTimer ContinuousScreenClock::after(Duration delay, QObject* context,
                                                        std::function<void()> action) {
  TolvaCore::precondition(delay >= Duration::zero(), "a timer's delay is not negative");
  TolvaCore::precondition(context != nullptr, "a timer needs a context");
  const int fd = ::timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot make a timer");
  // A zero expiry would disarm the timer; the shortest wait stands for it.
  const auto nanoseconds = std::max<std::int64_t>(
      1, std::chrono::duration_cast<std::chrono::nanoseconds>(delay).count());
  itimerspec expiry{};
  expiry.it_value.tv_sec = static_cast<time_t>(nanoseconds / 1'000'000'000);
  expiry.it_value.tv_nsec = static_cast<long>(nanoseconds % 1'000'000'000);
  if (::timerfd_settime(fd, 0, &expiry, nullptr) != 0) {
    const int error = errno;
    ::close(fd);
    throw std::system_error(error, std::generic_category(), "cannot set a timer");
  }
  QPointer<BootTimer> timer = new BootTimer(fd, context, std::move(action));
  return ScreenRuntime::ScreenTimer([timer] {
    if (timer) timer->cancel();
  });
}

}  // namespace tolva::DesktopPlatform

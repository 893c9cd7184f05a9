#include "TolvaCore/SystemClock.hpp"

#include <cerrno>
#include <cstdint>
#include <system_error>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace tolva::TolvaCore {
namespace {

[[noreturn]] void throwSystemError(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd, const char* what) : fd_(fd) {
    if (fd_ < 0) throwSystemError(what);
  }
  ~FileDescriptor() { ::close(fd_); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

timespec toTimespec(Clock::Instant instant) {
  const auto nanoseconds = instant.time_since_epoch().count();
  return {static_cast<time_t>(nanoseconds / 1'000'000'000), static_cast<long>(nanoseconds % 1'000'000'000)};
}

}  // namespace

Clock::Instant SystemClock::now() const {
  timespec time{};
  ::clock_gettime(id_, &time);
  return Instant(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
}

void SystemClock::sleepUntil(Instant deadline, const StopToken& stop) const {
  throwIfStopped(stop);
  if (deadline.time_since_epoch().count() <= 0) return;  // before the clock's origin: long past

  FileDescriptor timer(::timerfd_create(id_, TFD_CLOEXEC), "timerfd_create");
  const itimerspec setting{{0, 0}, toTimespec(deadline)};
  if (::timerfd_settime(timer.get(), TFD_TIMER_ABSTIME, &setting, nullptr) != 0) throwSystemError("timerfd_settime");

  // The stop callback may run on another thread; an eventfd lets it wake the poll.
  FileDescriptor wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "eventfd");
  std::stop_callback onStop(stop, [&wake] {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake.get(), &one, sizeof one);
  });

  pollfd waits[] = {{timer.get(), POLLIN, 0}, {wake.get(), POLLIN, 0}};
  for (;;) {
    if (::poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      throwSystemError("poll");
    }
    throwIfStopped(stop);
    if (waits[0].revents != 0) return;
  }
}

}  // namespace tolva::TolvaCore

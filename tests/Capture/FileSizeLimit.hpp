#pragma once
#include <csignal>
#include <cstdint>
#include <sys/resource.h>

namespace tolva::CaptureTests {

// Files may not grow past `bytes` while it lives (writes beyond fail with
// EFBIG instead of raising a signal).
struct FileSizeLimit {
  explicit FileSizeLimit(std::uintmax_t bytes) {
    previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tight = saved;
    tight.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previousHandler);
  }
  rlimit saved{};
  void (*previousHandler)(int) = nullptr;
};

}  // namespace tolva::CaptureTests

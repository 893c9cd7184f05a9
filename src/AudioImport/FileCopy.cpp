#include "AudioImport/FileCopy.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace tolva::AudioImport {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void fail(const char* step, const std::filesystem::path& path) {
  throw std::system_error(errno, std::generic_category(), std::string(step) + " " + path.string());
}

void copyAll(int source, int target, const std::filesystem::path& from, const std::filesystem::path& to) {
  std::array<char, 1 << 16> buffer;
  for (;;) {
    const ssize_t got = ::read(source, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) fail("read", from);
    if (got == 0) return;
    for (ssize_t written = 0; written < got;) {
      const ssize_t put = ::write(target, buffer.data() + written, std::size_t(got - written));
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) fail("write", to);
      written += put;
    }
  }
}

}  // namespace

void copyFileContents(const std::filesystem::path& from, const std::filesystem::path& to) {
  const Descriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (source.get() < 0) fail("open", from);
  const Descriptor target(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (target.get() < 0) fail("create", to);
  try {
    if (::fchmod(target.get(), 0600) != 0) fail("protect", to);
    copyAll(source.get(), target.get(), from, to);
    if (::fsync(target.get()) != 0) fail("sync", to);
  } catch (...) {
    ::unlink(to.c_str());
    throw;
  }
}

}  // namespace tolva::AudioImport

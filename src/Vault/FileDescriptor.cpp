#include "Vault/FileDescriptor.hpp"

#include "Vault/VaultError.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolva::Vault {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

FileDescriptor FileDescriptor::openForReading(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw VaultError::io(errno);
  return FileDescriptor(fd);
}

void FileDescriptor::writeAll(ByteView bytes) const {
  const std::uint8_t* next = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd_, next, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw VaultError::io(errno);
    }
    next += written;
    left -= static_cast<std::size_t>(written);
  }
}

std::size_t FileDescriptor::readSome(std::uint8_t* out, std::size_t size) const {
  for (;;) {
    const ssize_t got = ::read(fd_, out, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) throw VaultError::io(errno);
  }
}

void FileDescriptor::readExactlyAt(std::uint8_t* out, std::size_t size, std::int64_t offset) const {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd_, out + done, size - done, static_cast<off_t>(offset + std::int64_t(done)));
    if (got < 0) {
      if (errno == EINTR) continue;
      throw VaultError::io(errno);
    }
    if (got == 0) throw VaultError::truncated();
    done += static_cast<std::size_t>(got);
  }
}

std::int64_t FileDescriptor::size() const {
  struct stat status {};
  if (::fstat(fd_, &status) != 0) throw VaultError::io(errno);
  return status.st_size;
}

void FileDescriptor::sync() const {
  if (::fsync(fd_) != 0) throw VaultError::io(errno);
}

void FileDescriptor::close() {
  const int fd = fd_;
  fd_ = -1;
  if (fd >= 0 && ::close(fd) != 0) throw VaultError::io(errno);
}

}  // namespace tolva::Vault

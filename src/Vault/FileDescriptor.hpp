#pragma once
#include "Vault/Bytes.hpp"

#include <cstdint>
#include <filesystem>

namespace tolva::Vault {

// An open file descriptor, closed when released (a failure of that close is
// ignored; `close()` reports it). The I/O calls throw VaultError.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  // Opens an existing file for reading. VaultError::io with errno.
  static FileDescriptor openForReading(const std::filesystem::path& file);

  bool isOpen() const { return fd_ >= 0; }
  int get() const { return fd_; }

  // Writes all of `bytes`, resuming after interruptions. VaultError::io.
  void writeAll(ByteView bytes) const;
  // Up to `size` bytes from the current position; 0 at the end. VaultError::io.
  std::size_t readSome(std::uint8_t* out, std::size_t size) const;
  // Exactly `size` bytes at `offset`, resuming after interruptions:
  // VaultError::truncated when the file ends first, VaultError::io otherwise.
  void readExactlyAt(std::uint8_t* out, std::size_t size, std::int64_t offset) const;
  // The file's size in bytes. VaultError::io.
  std::int64_t size() const;
  // Forces the contents to storage. VaultError::io.
  void sync() const;
  // Closes now. VaultError::io when the close reports a failure.
  void close();

 private:
  int fd_ = -1;
};

}  // namespace tolva::Vault

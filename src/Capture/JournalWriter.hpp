#pragma once
#include "Capture/JournalEntry.hpp"

#include <cstdint>
#include <filesystem>

namespace tolva::Capture {

// Appends a track's journal lines, each one compact JSON object with sorted
// keys and a line feed, forced to storage before `append` returns. Not
// thread-safe: one pipeline uses it on its recorder's executor.
class JournalWriter {
 public:
  // Creates the file empty (replacing one of that name), 0600, and opens it.
  // Throws std::system_error, also when a symbolic link lies there.
  explicit JournalWriter(std::filesystem::path url);
  ~JournalWriter();
  JournalWriter(const JournalWriter&) = delete;
  JournalWriter& operator=(const JournalWriter&) = delete;

  // Writes `entry` as one line and syncs the file. An entry holding a
  // non-finite number is refused (EINVAL) and nothing is written. Throws
  // std::system_error; the file is then cut back to its last complete line,
  // so a later append is not glued to a torn one.
  void append(const JournalEntry& entry);

  // Closes the file; failures are ignored. Appending afterwards throws EBADF.
  void close();

  const std::filesystem::path& url() const { return url_; }

 private:
  std::filesystem::path url_;
  int handle_ = -1;
  std::int64_t end_ = 0;  // bytes of complete lines
};

}  // namespace tolva::Capture

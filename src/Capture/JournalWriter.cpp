#include "Capture/JournalWriter.hpp"

#include "Capture/ProtectedFiles.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <system_error>

namespace tolva::Capture {

JournalWriter::JournalWriter(std::filesystem::path url) : url_(std::move(url)) {
  createProtectedFile(url_);
  handle_ = ::open(url_.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (handle_ < 0) throw std::system_error(errno, std::generic_category(), "open " + url_.string());
  syncDirectory(url_.parent_path());
}

JournalWriter::~JournalWriter() { close(); }

void JournalWriter::close() {
  if (handle_ >= 0) ::close(handle_);
  handle_ = -1;
}

namespace {

// The journal holds plain JSON numbers only; the shared coding would write
// a non-finite value as text, which no reader of a journal expects.
bool holdsOnlyFiniteNumbers(const JournalEntry& entry) {
  if (const auto* started = std::get_if<JournalEntry::Started>(&entry.value))
    return std::isfinite(started->at.secondsSinceReferenceDate) && std::isfinite(started->sampleRate);
  if (const auto* closed = std::get_if<JournalEntry::Closed>(&entry.value))
    return std::isfinite(closed->segment.sampleRate);
  return true;
}

}  // namespace

void JournalWriter::append(const JournalEntry& entry) {
  if (!holdsOnlyFiniteNumbers(entry))
    throw std::system_error(EINVAL, std::generic_category(), "journal entry with a non-finite number");
  const std::string line = TolvaCore::dumpCompact(entry.toJson()) + "\n";
  if (handle_ < 0) throw std::system_error(EBADF, std::generic_category(), "journal closed");
  std::size_t done = 0;
  int failure = 0;
  while (done < line.size()) {
    const ssize_t n = ::pwrite(handle_, line.data() + done, line.size() - done, off_t(end_ + std::int64_t(done)));
    if (n < 0) {
      if (errno == EINTR) continue;
      failure = errno;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (failure == 0 && ::fdatasync(handle_) != 0) failure = errno;
  if (failure != 0) {
    // Best effort: the reader stops at a torn line, so cutting it off keeps
    // the lines written after this failure readable.
    if (::ftruncate(handle_, off_t(end_)) == 0) ::fdatasync(handle_);
    throw std::system_error(failure, std::generic_category(), "append to " + url_.string());
  }
  end_ += std::int64_t(line.size());
}

}  // namespace tolva::Capture

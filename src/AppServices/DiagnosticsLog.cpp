#include "AppServices/DiagnosticsLog.hpp"

#include "TolvaCore/PrivateFiles.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <deque>

namespace tolva::AppServices {

namespace fs = std::filesystem;

DiagnosticsLog::DiagnosticsLog(fs::path directory) : directory_(std::move(directory)) {}

DiagnosticsLog::~DiagnosticsLog() { closeHandle(); }

fs::path DiagnosticsLog::eventsFile(int index) const {
  return directory_ / ("events-" + std::to_string(index) + ".jsonl");
}

// An optional sign and digits only; anything else is not a number.
static std::optional<std::int64_t> parseLaunches(const std::string& text) {
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return std::nullopt;
  return negative ? -value : value;
}

void DiagnosticsLog::beginLaunch() {
  std::lock_guard guard(lock_);
  try {
    TolvaCore::createPrivateFolders(directory_);
  } catch (const std::exception&) {
    // Logging goes on with what works.
  }
  std::int64_t next = 1;
  if (const auto text = TolvaCore::readWholeFile(directory_ / "launches"); text && !text->empty()) {
    const auto previous = parseLaunches(*text);
    next = previous ? *previous + 1 : 1;
  }
  launch_ = next;
  try {
    TolvaCore::writePrivateFileAtomically(directory_ / "launches", std::to_string(next));
  } catch (const std::exception&) {
  }
}

std::int64_t DiagnosticsLog::launch() {
  std::lock_guard guard(lock_);
  return launch_;
}

void DiagnosticsLog::openCurrentFile() {
  handle_ = ::open(eventsFile(0).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (handle_ < 0) {
    written_ = 0;
    return;
  }
  const off_t end = ::lseek(handle_, 0, SEEK_END);
  written_ = end < 0 ? 0 : end;
}

void DiagnosticsLog::closeHandle() {
  if (handle_ >= 0) ::close(handle_);
  handle_ = -1;
}

void DiagnosticsLog::rollOver() {
  closeHandle();
  std::error_code ignored;
  fs::remove(eventsFile(2), ignored);
  fs::rename(eventsFile(1), eventsFile(2), ignored);
  fs::rename(eventsFile(0), eventsFile(1), ignored);
  openCurrentFile();
}

void DiagnosticsLog::record(DiagnosticEvent event) {
  std::lock_guard guard(lock_);
  event.launch = launch_;
  std::string line;
  try {
    line = event.toJson().dump() + "\n";
  } catch (const std::exception&) {
    return;  // a non-finite number: the event is dropped
  }
  if (handle_ < 0) openCurrentFile();
  const auto length = static_cast<std::int64_t>(line.size());
  if (written_ + length > maximumFileBytes) rollOver();
  if (handle_ >= 0) {
    // One write call per event, so a reader never sees half a line from us.
    [[maybe_unused]] const ssize_t n = ::write(handle_, line.data(), line.size());
  }
  written_ += length;
}

std::vector<DiagnosticEvent> DiagnosticsLog::events(std::size_t count) {
  std::lock_guard guard(lock_);
  if (handle_ >= 0) ::fsync(handle_);
  std::deque<DiagnosticEvent> recent;
  for (int index = fileCount - 1; index >= 0; --index) {
    const auto content = TolvaCore::readWholeFile(eventsFile(index));
    if (!content) continue;
    std::size_t start = 0;
    while (start < content->size()) {
      std::size_t end = content->find('\n', start);
      if (end == std::string::npos) end = content->size();
      if (end > start) {
        try {
          recent.push_back(DiagnosticEvent::fromJson(TolvaCore::Json::parse(content->substr(start, end - start))));
          if (recent.size() > count) recent.pop_front();
        } catch (const std::exception&) {
          // A damaged or unknown line is passed over.
        }
      }
      start = end + 1;
    }
  }
  return {recent.begin(), recent.end()};
}

void DiagnosticsLog::clear() {
  std::lock_guard guard(lock_);
  closeHandle();
  written_ = 0;
  std::error_code ignored;
  for (int index = 0; index < fileCount; ++index) fs::remove(eventsFile(index), ignored);
}

}  // namespace tolva::AppServices

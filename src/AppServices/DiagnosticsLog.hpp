#pragma once
#include "AppServices/DiagnosticEvent.hpp"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <vector>

namespace tolva::AppServices {

// The local event log: "launches" (the launch counter) and up to three files
// "events-0.jsonl" (current) to "events-2.jsonl" (oldest), one JSON event per
// line, rolled over at `maximumFileBytes`. It never reports a failure: what
// cannot be written is dropped and what cannot be read is passed over.
// Safe from any thread: every operation holds one lock for its whole length.
class DiagnosticsLog {
 public:
  static constexpr std::int64_t maximumFileBytes = 262144;
  static constexpr int fileCount = 3;

  // Touches no file.
  explicit DiagnosticsLog(std::filesystem::path directory);
  ~DiagnosticsLog();
  DiagnosticsLog(const DiagnosticsLog&) = delete;
  DiagnosticsLog& operator=(const DiagnosticsLog&) = delete;

  // Makes the folder and advances the launch counter; once per run, before
  // the first event.
  void beginLaunch();
  // Appends `event` with this run's launch number.
  void record(DiagnosticEvent event);
  // At most `count` of the most recent events, oldest first.
  std::vector<DiagnosticEvent> events(std::size_t count);
  // Deletes every event; the launch counter stays.
  void clear();

  std::int64_t launch();
  const std::filesystem::path& directory() const { return directory_; }

 private:
  std::filesystem::path eventsFile(int index) const;
  void openCurrentFile();
  void closeHandle();
  void rollOver();

  const std::filesystem::path directory_;
  std::mutex lock_;
  std::int64_t launch_ = 0;
  int handle_ = -1;
  std::int64_t written_ = 0;
};

}  // namespace tolva::AppServices

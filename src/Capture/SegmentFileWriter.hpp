#pragma once
#include "Capture/AlacSegmentFile.hpp"
#include "Capture/SegmentFileGate.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tolva::Capture {

// Owns a track's open segment file and keeps the next one created ahead of
// time, so that rolling over at a boundary only switches files. Not
// thread-safe: one pipeline uses it on its recorder's executor.
class SegmentFileWriter {
 public:
  struct OpenFile {
    std::string name;
    std::filesystem::path url;
    std::unique_ptr<AlacSegmentFile> file;
  };

  // Throws std::system_error (ENOTSUP) when the encoder is unavailable.
  SegmentFileWriter(std::filesystem::path directory, std::shared_ptr<const SegmentFileGate> gate);
  // Finishes the current file (a failure leaves it repairable) and discards
  // the prepared one.
  ~SegmentFileWriter();
  SegmentFileWriter(const SegmentFileWriter&) = delete;
  SegmentFileWriter& operator=(const SegmentFileWriter&) = delete;

  // Closes the current file, then makes `name` current: the prepared file
  // when it has that name, else a new file (a prepared file of another name
  // stays prepared). Throws std::system_error, or TolvaCore::UnsafePathComponent
  // for a name that is not a plain file name; `current` then stays empty.
  void beginFile(const std::string& name);

  // Appends samples to the current file; without a current file, or with
  // count 0, nothing happens. Throws std::system_error; framesInOpenFile
  // then stays as it was.
  void write(const float* samples, std::int64_t count);

  // Makes sure `name` exists, open, as the prepared file. Throws like
  // beginFile; `prepared` then stays empty.
  void prepareFile(const std::string& name);

  // Closes and deletes the prepared file, if any, ignoring failures.
  void discardPrepared();

  // Finishes the current file, if any (its packets forced to storage), clears
  // it and answers the frames the finished file holds (0 without a file).
  // Throws std::system_error when finishing fails; `current` is cleared all
  // the same and the file is left repairable.
  std::int64_t closeCurrent();

  const std::filesystem::path& directory() const { return directory_; }
  const std::shared_ptr<const SegmentFileGate>& gate() const { return gate_; }
  const std::optional<OpenFile>& current() const { return current_; }
  const std::optional<OpenFile>& prepared() const { return prepared_; }
  std::int64_t framesInOpenFile() const { return framesInOpenFile_; }

 private:
  OpenFile makeFile(const std::string& name) const;

  std::filesystem::path directory_;
  std::shared_ptr<const SegmentFileGate> gate_;
  std::optional<OpenFile> current_;
  std::optional<OpenFile> prepared_;
  std::int64_t framesInOpenFile_ = 0;
};

}  // namespace tolva::Capture

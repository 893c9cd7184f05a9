#pragma once
#include <string>
#include <variant>
#include <vector>

namespace tolva::MacApp {

// The notices only the desktop windows show; the main window words them.
struct MacNotice {
  struct ImportFailed {
    std::vector<std::string> names;  // the files that could not be imported, in order
    bool operator==(const ImportFailed&) const = default;
  };
  struct NoLanguagePack {
    bool operator==(const NoLanguagePack&) const = default;
  };
  struct RecordingNotSaved {
    bool operator==(const RecordingNotSaved&) const = default;
  };
  struct ExportFailed {
    bool operator==(const ExportFailed&) const = default;
  };
  struct NoRecordingToExport {
    bool operator==(const NoRecordingToExport&) const = default;
  };
  using Value = std::variant<ImportFailed, NoLanguagePack, RecordingNotSaved, ExportFailed, NoRecordingToExport>;

  Value value;

  static MacNotice importFailed(std::vector<std::string> names) { return {ImportFailed{std::move(names)}}; }
  static MacNotice noLanguagePack() { return {NoLanguagePack{}}; }
  static MacNotice recordingNotSaved() { return {RecordingNotSaved{}}; }
  static MacNotice exportFailed() { return {ExportFailed{}}; }
  static MacNotice noRecordingToExport() { return {NoRecordingToExport{}}; }

  // The case's name: two import failures with different lists share it, so a
  // shown notice is replaced rather than stacked.
  std::string identity() const;
  // Same case, and for an import failure the same list.
  bool operator==(const MacNotice&) const = default;
};

// How far the running import has come: requests finished, and all of them.
struct ImportProgress {
  int done = 0;
  int total = 0;
  bool operator==(const ImportProgress&) const = default;
};

}  // namespace tolva::MacApp

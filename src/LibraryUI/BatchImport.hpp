#pragma once
#include "LibraryUI/BatchImportFile.hpp"
#include "LibraryUI/BatchImportRequest.hpp"
#include "LibraryUI/BatchImportRow.hpp"
#include "LibraryUI/LibraryFolder.hpp"

#include <optional>
#include <vector>

namespace tolva::LibraryUI {

// What new rows start with where the folder does not fix the mode.
struct BatchImportDefaults {
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::conversation;
  TolvaCore::LanguageCode language;

  bool operator==(const BatchImportDefaults&) const = default;
};

enum class BatchImportProblem { noFiles, noFolder };

// One import of many files at once: the rows, the destination folder and the
// batch-wide choices, and what follows from them. A plain value that reads no
// files and calls no service; confined to the thread that holds it.
class BatchImport {
 public:
  // Rows counted from 1 to this for `SpeakerChoice::count`; not enforced.
  static constexpr std::int64_t maximumSpeakerCount = 10;

  // Starts with no rows and `folderID` taken as given (no folder rule), the
  // session type of that folder (individual when it has none), names and
  // dates from the files, no patients discussed; then adds `files`.
  BatchImport(const std::vector<BatchImportFile>& files, BatchImportDefaults defaults,
              std::vector<LibraryFolder> folders, std::optional<TolvaCore::Uuid> folderID,
              bool asksClinicalMaterial);

  std::vector<BatchImportRow> rows;
  TolvaCore::SessionType sessionType = TolvaCore::SessionType::individual;
  bool namesAfterFile = true;
  bool usesFileDate = true;
  bool discussesPatients = false;

  const std::optional<TolvaCore::Uuid>& folderID() const { return folderID_; }
  // Stores the folder; a different one than before sets the session type to
  // the new folder's (individual when none) and fits the rows' modes to it.
  void setFolderID(std::optional<TolvaCore::Uuid> folderID);
  const std::vector<LibraryFolder>& folders() const { return folders_; }
  const BatchImportDefaults& defaults() const { return defaults_; }
  bool asksClinicalMaterial() const { return asksClinicalMaterial_; }

  // Appends a row for each file whose path is not yet in the batch, in
  // order, with the new-row mode, detect and the default language.
  void add(const std::vector<BatchImportFile>& files);
  // Removes every row of the file; the others keep their order.
  void removeFile(const std::filesystem::path& file);

  // The first listed folder with folderID; none without one or a match.
  std::optional<LibraryFolder> selectedFolder() const;
  // The modes of the selected folder's kind; of a general folder without one.
  std::vector<TolvaCore::RecordingMode> availableModes() const;
  TolvaCore::RecordingMode modeForNewRows() const;
  std::vector<BatchImportRow> importableRows() const;
  std::vector<BatchImportRow> unsupportedRows() const;
  bool asksSessionType() const;
  bool asksAboutPatients() const;
  // noFiles without an importable row, then noFolder without a folder id.
  std::vector<BatchImportProblem> problems() const;
  bool canImport() const { return problems().empty(); }
  // The importable rows' seconds; none when one has no length.
  std::optional<double> totalSeconds() const;
  // Processing seconds at `minutesPerHour`; none for a speed that is none,
  // not finite or not positive, and for an unknown or zero total.
  std::optional<double> estimatedSeconds(std::optional<double> minutesPerHour) const;
  // One request per importable row, in order; none while there are problems.
  // A file dated later than `now`, or without a date, is dated `now`.
  std::vector<BatchImportRequest> requests(TolvaCore::Date now) const;

  bool operator==(const BatchImport&) const = default;

 private:
  void fitRowsToFolder();

  std::optional<TolvaCore::Uuid> folderID_;
  std::vector<LibraryFolder> folders_;
  BatchImportDefaults defaults_;
  bool asksClinicalMaterial_ = false;
};

}  // namespace tolva::LibraryUI

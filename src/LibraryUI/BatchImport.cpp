#include "LibraryUI/BatchImport.hpp"

#include "Modes/ModeFolders.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace tolva::LibraryUI {

using TolvaCore::FolderKind;
using TolvaCore::RecordingMode;

namespace {

bool contains(const std::vector<RecordingMode>& modes, RecordingMode mode) {
  return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

}  // namespace

BatchImport::BatchImport(const std::vector<BatchImportFile>& files, BatchImportDefaults defaults,
                         std::vector<LibraryFolder> folders, std::optional<TolvaCore::Uuid> folderID,
                         bool asksClinicalMaterial)
    : folderID_(folderID),
      folders_(std::move(folders)),
      defaults_(std::move(defaults)),
      asksClinicalMaterial_(asksClinicalMaterial) {
  const auto selected = selectedFolder();
  sessionType = selected ? selected->sessionType.value_or(TolvaCore::SessionType::individual)
                         : TolvaCore::SessionType::individual;
  add(files);
}

void BatchImport::setFolderID(std::optional<TolvaCore::Uuid> folderID) {
  if (folderID == folderID_) return;
  folderID_ = folderID;
  const auto selected = selectedFolder();
  sessionType = selected ? selected->sessionType.value_or(TolvaCore::SessionType::individual)
                         : TolvaCore::SessionType::individual;
  fitRowsToFolder();
}

void BatchImport::fitRowsToFolder() {
  const auto modes = availableModes();
  const auto newMode = modeForNewRows();
  const auto selected = selectedFolder();
  const bool patient = selected && selected->kind == FolderKind::patient;
  for (auto& row : rows)
    if (!contains(modes, row.mode) || patient) row.mode = newMode;
}

void BatchImport::add(const std::vector<BatchImportFile>& files) {
  std::set<std::filesystem::path> present;
  for (const auto& row : rows) present.insert(row.file.id);
  const auto mode = modeForNewRows();
  for (const auto& file : files)
    if (present.insert(file.id).second) rows.push_back({file, mode, SpeakerChoice::detect(), defaults_.language});
}

void BatchImport::removeFile(const std::filesystem::path& file) {
  std::erase_if(rows, [&](const BatchImportRow& row) { return row.file.id == file; });
}

std::optional<LibraryFolder> BatchImport::selectedFolder() const {
  if (!folderID_) return std::nullopt;
  for (const auto& folder : folders_)
    if (folder.id == *folderID_) return folder;
  return std::nullopt;
}

std::vector<RecordingMode> BatchImport::availableModes() const {
  const auto selected = selectedFolder();
  return Modes::ModeFolders::modes(selected ? selected->kind : FolderKind::general);
}

RecordingMode BatchImport::modeForNewRows() const {
  const auto modes = availableModes();
  const auto selected = selectedFolder();
  if (selected && selected->kind != FolderKind::general) return modes.front();
  return contains(modes, defaults_.mode) ? defaults_.mode : modes.front();
}

std::vector<BatchImportRow> BatchImport::importableRows() const {
  std::vector<BatchImportRow> kept;
  std::copy_if(rows.begin(), rows.end(), std::back_inserter(kept), [](const auto& row) { return row.isSupported(); });
  return kept;
}

std::vector<BatchImportRow> BatchImport::unsupportedRows() const {
  std::vector<BatchImportRow> kept;
  std::copy_if(rows.begin(), rows.end(), std::back_inserter(kept), [](const auto& row) { return !row.isSupported(); });
  return kept;
}

bool BatchImport::asksSessionType() const {
  const auto importable = importableRows();
  return std::any_of(importable.begin(), importable.end(),
                     [](const auto& row) { return row.mode == RecordingMode::session; });
}

bool BatchImport::asksAboutPatients() const {
  const auto importable = importableRows();
  return asksClinicalMaterial_ && std::any_of(importable.begin(), importable.end(), [](const auto& row) {
           return row.mode == RecordingMode::meeting;
         });
}

std::vector<BatchImportProblem> BatchImport::problems() const {
  std::vector<BatchImportProblem> found;
  if (importableRows().empty()) found.push_back(BatchImportProblem::noFiles);
  if (!folderID_) found.push_back(BatchImportProblem::noFolder);
  return found;
}

std::optional<double> BatchImport::totalSeconds() const {
  double total = 0;
  for (const auto& row : importableRows()) {
    if (!row.file.durationSeconds) return std::nullopt;
    total += *row.file.durationSeconds;
  }
  return total;
}

std::optional<double> BatchImport::estimatedSeconds(std::optional<double> minutesPerHour) const {
  if (!minutesPerHour || !std::isfinite(*minutesPerHour) || *minutesPerHour <= 0) return std::nullopt;
  const auto total = totalSeconds();
  if (!total || !(*total > 0)) return std::nullopt;
  return *total / 3600.0 * *minutesPerHour * 60.0;
}

std::vector<BatchImportRequest> BatchImport::requests(TolvaCore::Date now) const {
  std::vector<BatchImportRequest> made;
  if (!canImport()) return made;
  for (const auto& row : importableRows()) {
    BatchImportRequest request;
    request.fileURL = row.file.id;
    if (namesAfterFile) request.name = row.file.nameWithoutExtension();
    request.date = usesFileDate && row.file.fileDate && *row.file.fileDate <= now ? *row.file.fileDate : now;
    request.mode = row.mode;
    request.declaredSpeakers = row.declaredSpeakers();
    request.language = row.language;
    request.folderID = *folderID_;
    if (row.mode == RecordingMode::session) request.sessionType = sessionType;
    request.isClinicalMaterial = row.mode == RecordingMode::meeting && asksClinicalMaterial_ && discussesPatients;
    made.push_back(std::move(request));
  }
  return made;
}

}  // namespace tolva::LibraryUI

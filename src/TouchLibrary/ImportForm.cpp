#include "TouchLibrary/ImportForm.hpp"

namespace tolva::TouchLibrary {

using TolvaCore::FolderKind;
using TolvaCore::RecordingMode;

ImportForm::ImportForm(std::optional<FolderRef> folder, TolvaCore::Date date, bool isDateFromFile,
                       TolvaCore::SessionType sessionType)
    : date(date), isDateFromFile(isDateFromFile), sessionType(sessionType), folder_(std::move(folder)) {}

ImportForm ImportForm::forFile(const ImportedFile& file, std::optional<FolderRef> folder,
                               TolvaCore::SessionType sessionType, TolvaCore::Date now) {
  const bool usesFileDate = file.fileDate && *file.fileDate <= now;
  return ImportForm(std::move(folder), usesFileDate ? *file.fileDate : now, usesFileDate, sessionType);
}

void ImportForm::setPlainFolderMode(RecordingMode mode) {
  plainFolderMode_ = mode;
  isConversation = mode == RecordingMode::conversation;
}

void ImportForm::choose(FolderRef folder) {
  const auto kind = folder.kind;
  folder_ = std::move(folder);
  if (kind == FolderKind::general) {
    setPlainFolderMode(RecordingMode::conversation);
  } else if (plainFolderMode_ != RecordingMode::conversation) {
    plainFolderMode_ = RecordingMode::conversation;
    isConversation = false;
  }
}

std::optional<ImportProblem> ImportForm::problem(TolvaCore::Date now) const {
  if (!folder_) return ImportProblem::noFolder;
  if (date > now) return ImportProblem::dateInFuture;
  return std::nullopt;
}

std::optional<ImportRequest> ImportForm::request(TolvaCore::Date now) const {
  if (problem(now)) return std::nullopt;
  ImportRequest request{*folder_, date, RecordingMode::conversation, std::nullopt, language, false, std::nullopt};
  const auto kind = folder_->kind;
  if (kind == FolderKind::general && plainFolderMode_ != RecordingMode::conversation) {
    request.mode = plainFolderMode_;
  } else if (kind == FolderKind::general || isConversation) {
    if (!speakers.isDetect()) request.declaredParticipants = speakers.clamped().knownCount();
  } else if (kind == FolderKind::patient) {
    request.mode = RecordingMode::session;
    request.sessionType = sessionType;
  } else if (kind == FolderKind::group) {
    request.mode = RecordingMode::meeting;
    request.isClinicalMaterial = discussesPatients;
  } else {
    request.mode = RecordingMode::lecture;
  }
  return request;
}

}  // namespace tolva::TouchLibrary

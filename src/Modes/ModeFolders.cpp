#include "Modes/ModeFolders.hpp"

#include <stdexcept>

namespace tolva::Modes::ModeFolders {

using TolvaCore::FolderKind;
using TolvaCore::RecordingMode;

std::vector<FolderKind> folderKinds(RecordingMode mode, bool includingGeneral) {
  using enum FolderKind;
  switch (mode) {
    case RecordingMode::session: return {patient};
    case RecordingMode::meeting: return includingGeneral ? std::vector{general, group} : std::vector{group};
    case RecordingMode::lecture: return includingGeneral ? std::vector{general, course} : std::vector{course};
    case RecordingMode::conversation: return {general, group, course, patient};
  }
  throw std::logic_error("unknown recording mode");
}

std::vector<RecordingMode> modes(FolderKind kind) {
  using enum RecordingMode;
  switch (kind) {
    case FolderKind::patient: return {session, conversation};
    case FolderKind::group: return {meeting, conversation};
    case FolderKind::course: return {lecture, conversation};
    case FolderKind::general: return {conversation, meeting, lecture};
  }
  throw std::logic_error("unknown folder kind");
}

}  // namespace tolva::Modes::ModeFolders

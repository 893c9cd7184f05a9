#include "JobEngine/JobError.hpp"

namespace tolva::JobEngine {

const char* JobError::what() const noexcept {
  switch (kind_) {
    case Case::emptyRecording: return "emptyRecording";
    case Case::workingCopyMissing: return "workingCopyMissing";
    case Case::cannotDivideAgain: return "cannotDivideAgain";
    case Case::trackAudioMissing: return "trackAudioMissing";
  }
  return "JobError";
}

}  // namespace tolva::JobEngine

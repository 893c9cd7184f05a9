#pragma once
#include <exception>

namespace tolva::JobEngine {

// The transcription job's own failures. Errors of the store, the engines and
// the audio services reach the caller unchanged, not wrapped in this.
class JobError : public std::exception {
 public:
  enum class Case {
    emptyRecording,      // the recording is shorter than one tick
    workingCopyMissing,  // a stage needs a track's working copy and there is no file
    cannotDivideAgain,   // no stored transcript or plan, a count below 1, or no separator
    trackAudioMissing,   // a recorded track has no sound source
  };

  explicit JobError(Case kind) : kind_(kind) {}

  Case kind() const { return kind_; }
  // The case's name, e.g. "emptyRecording".
  const char* what() const noexcept override;

  bool operator==(const JobError& other) const { return kind_ == other.kind_; }

 private:
  Case kind_;
};

}  // namespace tolva::JobEngine

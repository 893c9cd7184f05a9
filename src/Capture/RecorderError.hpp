#pragma once
#include <cstdint>
#include <exception>

namespace tolva::Capture {

// The one error of the capture module: what went wrong in a recorder, with
// the platform's numeric code where there is one.
class RecorderError : public std::exception {
 public:
  // In this order; the case number is what a bare-number report carries.
  enum class Case {
    sessionFailed,               // code
    engineFailed,                // code: a capture source failed to start
    fileFailed,                  // code: a pipeline's file work failed
    microphonePermissionDenied,  //
    invalidState,                // the operation is not allowed now
    noInputAvailable,            // no usable microphone input
    stalled,                     // a run delivered no sound in time
  };

  // Where an error came from, which decides the case it becomes.
  enum class Origin { startingCaptureSource, pipeline };

  static RecorderError sessionFailed(std::int64_t code) { return {Case::sessionFailed, code}; }
  static RecorderError engineFailed(std::int64_t code) { return {Case::engineFailed, code}; }
  static RecorderError fileFailed(std::int64_t code) { return {Case::fileFailed, code}; }
  static RecorderError microphonePermissionDenied() { return {Case::microphonePermissionDenied, 0}; }
  static RecorderError invalidState() { return {Case::invalidState, 0}; }
  static RecorderError noInputAvailable() { return {Case::noInputAvailable, 0}; }
  static RecorderError stalled() { return {Case::stalled, 0}; }

  // A RecorderError passes unchanged; anything else becomes engineFailed
  // (from starting a capture source) or fileFailed (from a pipeline) with
  // the error's own numeric code: the errno of a std::system_error, the
  // case number of an AudioIOError, and 0 for an error that has none.
  static RecorderError converting(std::exception_ptr error, Origin origin);

  Case kind() const { return kind_; }
  std::int64_t code() const { return code_; }
  int caseNumber() const { return static_cast<int>(kind_); }
  // The case's name, e.g. "fileFailed".
  const char* what() const noexcept override;

  bool operator==(const RecorderError& other) const { return kind_ == other.kind_ && code_ == other.code_; }

 private:
  RecorderError(Case kind, std::int64_t code) : kind_(kind), code_(code) {}
  Case kind_;
  std::int64_t code_;
};

}  // namespace tolva::Capture

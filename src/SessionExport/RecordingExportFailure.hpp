#pragma once
#include <exception>

namespace tolva::SessionExport {

// The sound export's own failures; file and codec errors of the platform and
// cancellation reach the caller as they are.
class RecordingExportFailure : public std::exception {
 public:
  enum class Case {
    noAudio,      // the primary track has no segments
    cannotWrite,  // no output format for the rate, or a segment at another rate
  };

  explicit RecordingExportFailure(Case kind) : kind_(kind) {}
  Case kind() const { return kind_; }
  const char* what() const noexcept override { return kind_ == Case::noAudio ? "noAudio" : "cannotWrite"; }
  bool operator==(const RecordingExportFailure& other) const { return kind_ == other.kind_; }

 private:
  Case kind_;
};

}  // namespace tolva::SessionExport

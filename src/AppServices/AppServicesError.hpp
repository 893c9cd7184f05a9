#pragma once
#include <exception>

namespace tolva::AppServices {

// The application services' own failures. Errors of the record store, the
// vault, the importer and the file system reach the caller unchanged.
class AppServicesError : public std::exception {
 public:
  enum class Case {
    noRecording,      // the record store holds no manifest for the session
    audioDestroyed,   // a segment has neither a plain copy in scratch nor a sealed file
    sessionNotFound,  // a job is made for a missing session, or one without a manifest
  };

  explicit AppServicesError(Case kind) : kind_(kind) {}

  Case kind() const { return kind_; }
  // The case's name, e.g. "audioDestroyed".
  const char* what() const noexcept override;

  bool operator==(const AppServicesError& other) const { return kind_ == other.kind_; }

 private:
  Case kind_;
};

}  // namespace tolva::AppServices

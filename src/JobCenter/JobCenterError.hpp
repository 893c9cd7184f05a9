#pragma once
#include <exception>

namespace tolva::JobCenter {

// The job center's own failure of a job; every other error of a job reaches
// its progress unchanged.
class JobCenterError : public std::exception {
 public:
  enum class Case {
    noLanguagePack,  // no installed pack serves the session's language
  };

  explicit JobCenterError(Case kind) : kind_(kind) {}
  Case kind() const { return kind_; }
  const char* what() const noexcept override { return "noLanguagePack"; }
  bool operator==(const JobCenterError& other) const { return kind_ == other.kind_; }

 private:
  Case kind_;
};

}  // namespace tolva::JobCenter

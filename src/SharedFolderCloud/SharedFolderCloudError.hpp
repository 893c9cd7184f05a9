#pragma once
#include <exception>

namespace tolva::SharedFolderCloud {

// Why a shared folder refused: it cannot be written (its "sound" subfolder
// or lock file cannot be made or opened), or a blob name has no file name
// (it is not valid UTF-8, so it cannot be encoded).
class SharedFolderCloudError : public std::exception {
 public:
  enum class Kind { notWritable, unencodableName };

  static SharedFolderCloudError of(Kind kind) { return SharedFolderCloudError(kind); }

  Kind kind() const { return kind_; }
  bool operator==(const SharedFolderCloudError& other) const { return kind_ == other.kind_; }
  const char* what() const noexcept override {
    return kind_ == Kind::notWritable ? "SharedFolderCloudError.notWritable"
                                      : "SharedFolderCloudError.unencodableName";
  }

 private:
  explicit SharedFolderCloudError(Kind kind) : kind_(kind) {}
  Kind kind_;
};

}  // namespace tolva::SharedFolderCloud

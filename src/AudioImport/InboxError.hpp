#pragma once
#include <exception>

namespace tolva::AudioImport {

// Why the share inbox refused an operation; file system failures are passed
// on as the file system's own errors instead.
class InboxError : public std::exception {
 public:
  enum class Case {
    containerUnavailable,  // the application group has no shared container
    itemMissing,           // the item is not (or no longer) in the inbox
    invalidFileName,       // the handed-over name holds control characters
  };

  explicit InboxError(Case kind) : kind_(kind) {}

  Case kind() const { return kind_; }
  // The case's name, e.g. "itemMissing".
  const char* what() const noexcept override;

  bool operator==(const InboxError& other) const { return kind_ == other.kind_; }

 private:
  Case kind_;
};

}  // namespace tolva::AudioImport

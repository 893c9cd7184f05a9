#pragma once
#include <exception>

namespace tolva::TolvaSync {

// The failures of pairing. No message for people; `what()` names the case.
class DevicePairingError : public std::exception {
 public:
  enum class Kind {
    unreadable,         // the request or answer code cannot be read
    answerExpired,      // the answer's sealed expiry lies before this device's time
    requestExpired,     // the request's time is over (on either device)
    notForThisRequest,  // the answer was made for another request
    requestSpent,       // no request, the request already opened an answer, or nothing was answered
    wrongLibrary,       // the key is not the cloud library's, or another library key is here
    libraryKeyMissing,  // the answering device holds no library key
  };

  static DevicePairingError of(Kind kind) { return DevicePairingError(kind); }

  Kind kind() const { return kind_; }
  bool operator==(const DevicePairingError& other) const { return kind_ == other.kind_; }
  const char* what() const noexcept override;

 private:
  explicit DevicePairingError(Kind kind) : kind_(kind) {}
  Kind kind_;
};

}  // namespace tolva::TolvaSync

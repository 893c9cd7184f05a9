#pragma once
// The new device's half of pairing: it makes a request code, shows it, then
// takes the answer code of a device that has the library key. Codes are
// opaque here and go to the service exactly as given. Used on one thread.
#include "KeysUI/PairingCalls.hpp"
#include "KeysUI/PairingState.hpp"

#include <memory>
#include <optional>
#include <string>

namespace tolva::KeysUI {

class PairingNewDevice {
 public:
  struct Step {
    enum class Kind { preparing, showRequest, scanAnswer, done };
    Kind kind = Kind::preparing;
    std::string code;  // showRequest only
    bool operator==(const Step&) const = default;
  };

  PairingNewDevice(std::shared_ptr<SyncProviding> service, std::shared_ptr<PairingCalls> calls);

  const Step& step() const { return step_; }
  const std::optional<std::string>& requestCode() const { return requestCode_; }
  const std::optional<PairingFailure>& failure() const { return failure_; }
  bool isWorking() const { return isWorking_; }
  const std::string& typedCode() const { return typedCode_; }
  void setTypedCode(std::string code);
  void setObserver(PairingObserver observer) { observer_ = std::move(observer); }

  // Makes a request only while preparing and idle.
  void start();
  void makeRequest();
  void goToScanAnswer();
  void backToRequest();
  // Hands the code on only while scanning the answer and idle.
  void accept(const std::string& code);
  void acceptTypedCode() { accept(typedCode_); }
  void startAgain();

 private:
  void setStep(Step step);
  void setFailure(std::optional<PairingFailure> failure);
  void setWorking(bool working);

  std::shared_ptr<SyncProviding> service_;
  std::shared_ptr<PairingCalls> calls_;
  PairingObserver observer_;
  Step step_;
  std::optional<std::string> requestCode_;
  std::optional<PairingFailure> failure_;
  bool isWorking_ = false;
  std::string typedCode_;
};

}  // namespace tolva::KeysUI

#pragma once
// The existing device's half of pairing: it answers a new device's request
// code with an answer code that carries the library key until it expires.
// It never reads the clock; the screen counts down. Used on one thread.
#include "KeysUI/PairingCalls.hpp"
#include "KeysUI/PairingState.hpp"

#include <memory>
#include <optional>
#include <string>

namespace tolva::KeysUI {

class PairingExistingDevice {
 public:
  struct Step {
    enum class Kind { scanRequest, showAnswer };
    Kind kind = Kind::scanRequest;
    PairingAnswer answer;  // showAnswer only
    bool operator==(const Step&) const = default;
  };

  PairingExistingDevice(std::shared_ptr<SyncProviding> service, std::shared_ptr<PairingCalls> calls);

  const Step& step() const { return step_; }
  const std::optional<PairingFailure>& failure() const { return failure_; }
  bool isWorking() const { return isWorking_; }
  const std::string& typedCode() const { return typedCode_; }
  // The request last answered with success, kept for a fresh answer.
  const std::optional<std::string>& request() const { return request_; }
  void setTypedCode(std::string code);
  void setObserver(PairingObserver observer) { observer_ = std::move(observer); }

  // Answers only while scanning the request and idle.
  void answer(const std::string& code);
  void makeAnswer(const std::string& code);
  void answerTypedCode() { answer(typedCode_); }
  // A fresh answer for the kept request, when there is one and idle.
  void makeNewCode();

 private:
  void setFailure(std::optional<PairingFailure> failure);
  void setWorking(bool working);

  std::shared_ptr<SyncProviding> service_;
  std::shared_ptr<PairingCalls> calls_;
  PairingObserver observer_;
  Step step_;
  std::optional<PairingFailure> failure_;
  bool isWorking_ = false;
  std::string typedCode_;
  std::optional<std::string> request_;
};

}  // namespace tolva::KeysUI

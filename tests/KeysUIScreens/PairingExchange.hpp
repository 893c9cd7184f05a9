#pragma once
// Two devices' sync services over one pairing exchange, as the real service
// behaves: the new device's request, the existing device's answers that run
// out two minutes after they were made by the test's wall clock, an answer
// taken once, and codes read after trimming white space.
#include "KeysUI/PairingTestSupport.hpp"
#include "TolvaCore/Date.hpp"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace tolva::KeysUI::Testing {

class PairingExchange {
 public:
  explicit PairingExchange(std::function<TolvaCore::Date()> now) : now_(std::move(now)) {}

  // The next request fails with this.
  void failNextRequest(SyncUI::SyncFailure failure) {
    std::lock_guard lock(mutex_);
    nextFailure_ = failure;
  }

  std::string makeRequest() {
    std::lock_guard lock(mutex_);
    if (auto failure = std::exchange(nextFailure_, std::nullopt)) throw SyncUI::SyncError(*failure);
    request_ = "TOLVA-ASK1.request" + std::to_string(++requests_);
    used_ = false;
    return request_;
  }

  PairingAnswer answer(const std::string& request) {
    std::lock_guard lock(mutex_);
    if (!trimmed(request).starts_with("TOLVA-ASK1.")) throw PairingFailure(PairingFailure::Kind::unreadable);
    const PairingAnswer answer{"TOLVA-KEY1.answer" + std::to_string(++answers_), now_().advanced(120)};
    answered_[answer.code] = {trimmed(request), answer.expires};
    return answer;
  }

  void accept(const std::string& code) {
    std::lock_guard lock(mutex_);
    const auto found = answered_.find(trimmed(code));
    if (found == answered_.end() || found->second.first != request_) {
      throw PairingFailure(trimmed(code).starts_with("TOLVA-KEY1.") ? PairingFailure::Kind::notForThisRequest
                                                                     : PairingFailure::Kind::unreadable);
    }
    if (used_) throw PairingFailure(PairingFailure::Kind::alreadyUsed);
    if (now_() >= found->second.second) throw PairingFailure(PairingFailure::Kind::expired);
    used_ = true;
  }

  bool keyArrived() const {
    std::lock_guard lock(mutex_);
    return used_;
  }

 private:
  static std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  }

  mutable std::mutex mutex_;
  std::function<TolvaCore::Date()> now_;
  std::optional<SyncUI::SyncFailure> nextFailure_;
  int requests_ = 0;
  int answers_ = 0;
  std::string request_;
  bool used_ = false;
  std::map<std::string, std::pair<std::string, TolvaCore::Date>> answered_;
};

// One device's service: its pairing calls go to the shared exchange, and
// every code it was handed is kept as given.
class ExchangeDevice : public ScriptedService {
 public:
  explicit ExchangeDevice(PairingExchange& exchange) : exchange_(exchange) {}
  std::string makePairingRequest() override {
    ++requestCalls;
    return exchange_.makeRequest();
  }
  void acceptPairingAnswer(const std::string& answer) override {
    accepted.push_back(answer);
    exchange_.accept(answer);
  }
  PairingAnswer answerPairingRequest(const std::string& request) override {
    answered.push_back(request);
    return exchange_.answer(request);
  }

 private:
  PairingExchange& exchange_;
};

}  // namespace tolva::KeysUI::Testing

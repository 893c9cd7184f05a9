#pragma once
// A pairing service answering from a script, and calls that wait until the
// test lets them end, so a test can act while a call is awaited.
#include "KeysUI/PairingCalls.hpp"
#include "SyncUI/SyncProviding.hpp"

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolva::KeysUI::Testing {

using SyncUI::PairingAnswer;
using SyncUI::PairingFailure;

class HeldCalls : public PairingCalls {
 public:
  void run(std::function<std::function<void()>()> work) override { pending_.push_back(std::move(work)); }
  size_t pending() const { return pending_.size(); }
  // Runs the oldest call's work and then its ending.
  void finishNext() {
    auto work = std::move(pending_.front());
    pending_.pop_front();
    work()();
  }
  void finishAll() {
    while (!pending_.empty()) finishNext();
  }

 private:
  std::deque<std::function<std::function<void()>()>> pending_;
};

// Each pairing call takes the next scripted result: a code, an answer or a
// failure; every argument it was given is kept.
class ScriptedService : public SyncUI::SyncProviding {
 public:
  std::deque<std::variant<std::string, PairingFailure>> requests;
  std::deque<std::optional<PairingFailure>> accepts;
  std::deque<std::variant<PairingAnswer, PairingFailure>> answers;
  int requestCalls = 0;
  std::vector<std::string> accepted;
  std::vector<std::string> answered;

  std::string makePairingRequest() override {
    ++requestCalls;
    auto next = take(requests);
    if (auto* failure = std::get_if<PairingFailure>(&next)) throw *failure;
    return std::get<std::string>(next);
  }
  void acceptPairingAnswer(const std::string& answer) override {
    accepted.push_back(answer);
    if (auto failure = take(accepts)) throw *failure;
  }
  PairingAnswer answerPairingRequest(const std::string& request) override {
    answered.push_back(request);
    auto next = take(answers);
    if (auto* failure = std::get_if<PairingFailure>(&next)) throw *failure;
    return std::get<PairingAnswer>(next);
  }

  SyncUI::SyncStatusStream statusUpdates() override { throw unused(); }
  SyncUI::SyncLibraryLookup lookForLibrary() override { throw unused(); }
  SyncUI::SyncSizeEstimate sizeEstimate() override { throw unused(); }
  std::string turnOn(const SyncUI::SyncChoices&) override { throw unused(); }
  void setRecoveryKeySaved(bool) override { throw unused(); }
  void joinWithKeyOnDevice() override { throw unused(); }
  void joinWithRecoveryKey(const std::string&) override { throw unused(); }
  bool joinIfKeyArrived() override { throw unused(); }
  void setChoices(const SyncUI::SyncChoices&) override { throw unused(); }
  void turnOff(bool) override { throw unused(); }
  std::string recoveryKey() override { throw unused(); }
  void pauseTransfer() override { throw unused(); }
  void resumeTransfer() override { throw unused(); }
  void perform(const SyncUI::SyncProblemAction&) override { throw unused(); }
  void deleteEverything(SyncUI::SyncDeletionScope) override { throw unused(); }

 private:
  static std::logic_error unused() { return std::logic_error("not a pairing call"); }
  template <class T>
  static T take(std::deque<T>& script) {
    if (script.empty()) throw std::logic_error("no scripted result left");
    T next = std::move(script.front());
    script.pop_front();
    return next;
  }
};

}  // namespace tolva::KeysUI::Testing

#include "MacShell/Quick/LockViewModel.hpp"

#include <string.h>

#include <memory>

namespace tolva::MacShell {

LockViewModel::LockViewModel(Actions actions, LockState state, BiometryKind biometry, QObject* parent)
    : QObject(parent), actions_(std::move(actions)), state_(state), biometry_(biometry) {}

void LockViewModel::setState(LockState state, BiometryKind biometry) {
  if (state == state_ && biometry == biometry_) return;
  state_ = state;
  biometry_ = biometry;
  wasRefused_ = false;
  if (!SettingsUI::offersStartOver(state)) isConfirmingStartOver_ = false;
  emit changed();
}

QString LockViewModel::note() const {
  // A refused password reads as a failed unlock until the state moves on.
  const auto text = lockNote(wasRefused_ && asksPassword() ? LockState::failed : state_);
  return text ? QString::fromStdString(*text) : QString();
}

QString LockViewModel::unlockTitle() const {
  if (isChecking_) return {};
  const auto label = unlockLabel(state_, biometry_);
  return label ? QString::fromStdString(*label) : QString();
}

bool LockViewModel::asksPassword() const {
  return state_ == LockState::locked || state_ == LockState::failed || state_ == LockState::biometryUnavailable;
}

void LockViewModel::unlock(const QString& password) {
  if (isUnlocking()) return;
  if (!asksPassword()) {
    if (actions_.unlock) actions_.unlock();
    return;
  }
  auto typed = std::make_shared<std::string>(password.toStdString());
  isChecking_ = true;
  emit changed();
  calls_.run(
      this, {},
      [check = actions_.check, typed](TolvaCore::StopToken) {
        const auto verdict = check ? check(*typed) : Verdict::unavailable;
        if (!typed->empty()) explicit_bzero(typed->data(), typed->size());
        typed->clear();
        return verdict;
      },
      [this](ScreenRuntime::Outcome<Verdict> outcome) {
        isChecking_ = false;
        const bool accepted = outcome.succeeded() && outcome.value() == Verdict::accepted;
        wasRefused_ = !accepted;
        emit changed();
        if (accepted && actions_.unlock) actions_.unlock();
      });
}

void LockViewModel::askStartOver() {
  if (!offersStartOver() || isConfirmingStartOver_) return;
  isConfirmingStartOver_ = true;
  emit changed();
}

void LockViewModel::answerStartOver(bool confirmed) {
  if (!isConfirmingStartOver_) return;
  isConfirmingStartOver_ = false;
  emit changed();
  if (confirmed && actions_.startOver) actions_.startOver();
}

}  // namespace tolva::MacShell

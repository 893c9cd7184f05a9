#include "SettingsUI/Quick/LockScreenModel.hpp"

#include "ScreenRuntime/ModelProperty.hpp"
#include "SettingsUI/SettingsStrings.hpp"

namespace tolva::SettingsUI {

LockScreenModel::LockScreenModel(PasswordCheck check, LockState state, QObject* parent)
    : QObject(parent), check_(std::move(check)), state_(state) {}

QString LockScreenModel::message() const {
  const auto text = lockMessage(state_, BiometryKind::none);
  return text ? QString::fromStdString(*text) : QString();
}

QString LockScreenModel::buttonTitle() const {
  return QString::fromStdString(unlockButton(state_, BiometryKind::none).title);
}

bool LockScreenModel::buttonEnabled() const { return unlockButton(state_, BiometryKind::none).enabled; }

void LockScreenModel::setState(LockState state) {
  ScreenRuntime::assignProperty(this, &LockScreenModel::changed, state_, state);
}

void LockScreenModel::unlock(const QString& password) {
  if (state_ == LockState::unlocking || unlocked_) return;
  auto typed = std::make_shared<std::string>(password.toStdString());
  setState(LockState::unlocking);
  calls_.run(
      this, {},
      [check = check_, typed](TolvaCore::StopToken) {
        const auto verdict = check(*typed);
        if (!typed->empty()) explicit_bzero(typed->data(), typed->size());
        typed->clear();
        return verdict;
      },
      [this](ScreenRuntime::Outcome<Verdict> outcome) {
        const bool accepted = outcome.succeeded() && outcome.value() == Verdict::accepted;
        if (accepted) {
          unlocked_ = true;
          state_ = LockState::locked;
          emit changed();
        } else {
          setState(LockState::failed);
        }
      });
}

void LockScreenModel::lock() {
  if (!unlocked_) return;
  unlocked_ = false;
  state_ = LockState::locked;
  emit changed();
}

void LockScreenModel::askStartOver() {
  confirmingStartOver_ = true;
  emit changed();
}

void LockScreenModel::answerStartOver(bool confirmed) {
  confirmingStartOver_ = false;
  if (confirmed) ++startOvers_;
  emit changed();
}

}  // namespace tolva::SettingsUI

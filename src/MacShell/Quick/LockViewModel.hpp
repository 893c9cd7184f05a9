#pragma once
#include "MacShell/LockTexts.hpp"
#include "ScreenRuntime/EngineCalls.hpp"
#include "SettingsUI/Quick/LockScreenModel.hpp"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>

namespace tolva::MacShell {

// The lock screen of the main window. On the desktop the user unlocks with
// their own login password: the typed text is copied once, checked off the
// main thread and wiped there; only an accepted password asks the
// application to unlock. The states that ask to check again need none.
// Main thread only.
class LockViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the main window's model or the gallery.")
  Q_PROPERTY(QString note READ note NOTIFY changed)
  Q_PROPERTY(QString unlockTitle READ unlockTitle NOTIFY changed)
  Q_PROPERTY(bool asksPassword READ asksPassword NOTIFY changed)
  Q_PROPERTY(bool isUnlocking READ isUnlocking NOTIFY changed)
  Q_PROPERTY(bool offersStartOver READ offersStartOver NOTIFY changed)
  Q_PROPERTY(bool isConfirmingStartOver READ isConfirmingStartOver NOTIFY changed)

 public:
  // The settings lock's check: it wipes the password and blocks, so it runs
  // on a worker.
  using Verdict = SettingsUI::LockScreenModel::Verdict;
  using PasswordCheck = SettingsUI::LockScreenModel::PasswordCheck;
  struct Actions {
    PasswordCheck check;
    std::function<void()> unlock;
    std::function<void()> startOver;
  };

  LockViewModel(Actions actions, LockState state, BiometryKind biometry, QObject* parent = nullptr);

  // A new state from the application model; a refused password is forgotten
  // once the state moves on.
  void setState(LockState state, BiometryKind biometry);

  QString note() const;
  QString unlockTitle() const;
  bool asksPassword() const;
  bool isUnlocking() const { return state_ == LockState::unlocking || isChecking_; }
  bool offersStartOver() const { return SettingsUI::offersStartOver(state_) && !isUnlocking(); }
  bool isConfirmingStartOver() const { return isConfirmingStartOver_; }

  // The unlock button (and Return): checks the password where one is asked,
  // else asks to unlock at once. Ignored while unlocking.
  Q_INVOKABLE void unlock(const QString& password);
  // "Start Over on This Computer…" only opens the confirmation.
  Q_INVOKABLE void askStartOver();
  // The confirmation's answer: only a confirmed one starts over.
  Q_INVOKABLE void answerStartOver(bool confirmed);

 signals:
  void changed();

 private:
  Actions actions_;
  LockState state_;
  BiometryKind biometry_;
  bool isChecking_ = false;
  bool wasRefused_ = false;
  bool isConfirmingStartOver_ = false;
  ScreenRuntime::EngineCalls calls_{1};
};

}  // namespace tolva::MacShell

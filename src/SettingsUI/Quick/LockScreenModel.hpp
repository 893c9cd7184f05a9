#pragma once
#include "ScreenRuntime/EngineCalls.hpp"
#include "SettingsUI/LockWording.hpp"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>

namespace tolva::SettingsUI {

// The desktop lock: the user types their own login password, which a
// password check (PAM in the application) answers off the main thread. The
// typed text is copied once, handed to the check and wiped there.
class LockScreenModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application or the gallery.")
  Q_PROPERTY(bool isUnlocked READ isUnlocked NOTIFY changed)
  Q_PROPERTY(bool isChecking READ isChecking NOTIFY changed)
  Q_PROPERTY(QString message READ message NOTIFY changed)
  Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY changed)
  Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY changed)
  Q_PROPERTY(bool offersStartOver READ offersStartOver NOTIFY changed)
  Q_PROPERTY(bool isConfirmingStartOver READ isConfirmingStartOver NOTIFY changed)
  Q_PROPERTY(int startOvers READ startOvers NOTIFY changed)

 public:
  enum class Verdict { accepted, rejected, unavailable };
  // Checks and wipes the password; blocks, so it runs on a worker.
  using PasswordCheck = std::function<Verdict(std::string& password)>;

  LockScreenModel(PasswordCheck check, LockState state, QObject* parent = nullptr);

  bool isUnlocked() const { return unlocked_; }
  bool isChecking() const { return state_ == LockState::unlocking; }
  QString message() const;
  QString buttonTitle() const;
  bool buttonEnabled() const;
  bool offersStartOver() const { return SettingsUI::offersStartOver(state_); }
  bool isConfirmingStartOver() const { return confirmingStartOver_; }
  int startOvers() const { return startOvers_; }

  // Ignored while a check runs: one check at a time.
  Q_INVOKABLE void unlock(const QString& password);
  Q_INVOKABLE void lock();
  Q_INVOKABLE void askStartOver();
  Q_INVOKABLE void answerStartOver(bool confirmed);

 signals:
  void changed();

 private:
  void setState(LockState state);

  PasswordCheck check_;
  LockState state_;
  bool unlocked_ = false;
  bool confirmingStartOver_ = false;
  int startOvers_ = 0;
  ScreenRuntime::EngineCalls calls_{1};
};

}  // namespace tolva::SettingsUI

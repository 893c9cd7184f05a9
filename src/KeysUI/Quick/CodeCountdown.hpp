#pragma once
// The countdown of a code that runs out: "Works for 1:42 more" until the
// code's expiry, then run out. The wall clock is read once for each new
// expiry; from there the screen clock counts, so a change of the system time
// does not move the countdown. It redraws only when its text changes, at
// most once a second, and lands on the expiry itself. Main thread only.
#include "ScreenRuntime/ScreenClock.hpp"
#include "TolvaCore/Date.hpp"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tolva::KeysUI {

class CodeCountdown : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by a pairing model")
  Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
  Q_PROPERTY(bool hasRunOut READ hasRunOut NOTIFY changed)
  Q_PROPERTY(QString text READ text NOTIFY changed)
  // A still drawing (a rendered screen) always reads 1:42 and never runs out.
  Q_PROPERTY(bool still READ still WRITE setStill NOTIFY changed)

 public:
  using WallClock = std::function<TolvaCore::Date()>;

  // `clock` must outlive the countdown.
  CodeCountdown(ScreenRuntime::ScreenClock& clock, WallClock wallNow, QObject* parent = nullptr);

  // None: no countdown. The same expiry again changes nothing.
  void setExpires(std::optional<TolvaCore::Date> expires);

  bool isShown() const { return expires_.has_value(); }
  bool hasRunOut() const { return hasRunOut_; }
  QString text() const { return text_; }
  bool still() const { return still_; }
  void setStill(bool still);

 signals:
  void changed();

 private:
  void update();

  ScreenRuntime::ScreenClock& clock_;
  WallClock wallNow_;
  std::optional<TolvaCore::Date> expires_;
  ScreenRuntime::ScreenClock::Instant deadline_{};
  bool still_ = false;
  bool hasRunOut_ = false;
  QString text_;
  ScreenRuntime::ScreenTimer tick_;
};

}  // namespace tolva::KeysUI

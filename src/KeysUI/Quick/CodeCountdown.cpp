#include "KeysUI/Quick/CodeCountdown.hpp"

#include "KeysUI/KeysWording.hpp"

#include <chrono>
#include <cmath>

namespace tolva::KeysUI {

namespace {

// What a still drawing shows, whatever the expiry.
constexpr double stillSecondsLeft = 102;

}  // namespace

CodeCountdown::CodeCountdown(ScreenRuntime::ScreenClock& clock, WallClock wallNow, QObject* parent)
    : QObject(parent), clock_(clock), wallNow_(std::move(wallNow)) {}

void CodeCountdown::setExpires(std::optional<TolvaCore::Date> expires) {
  if (expires == expires_) return;
  expires_ = expires;
  if (expires_) {
    const std::chrono::duration<double> left(expires_->secondsSince(wallNow_()));
    deadline_ = clock_.now() + std::chrono::duration_cast<ScreenRuntime::ScreenClock::Duration>(left);
  }
  update();
}

void CodeCountdown::setStill(bool still) {
  if (still == still_) return;
  still_ = still;
  update();
}

void CodeCountdown::update() {
  tick_.cancel();
  std::optional<std::string> countdown;
  if (expires_ && still_) {
    countdown = codeCountdown(stillSecondsLeft);
  } else if (expires_) {
    const double left = std::chrono::duration<double>(deadline_ - clock_.now()).count();
    countdown = codeCountdown(left);
    if (countdown) {
      // The next moment the rounded-up seconds drop by one.
      const double untilChange = left - (std::ceil(left) - 1);
      tick_ = clock_.after(std::chrono::duration_cast<ScreenRuntime::ScreenClock::Duration>(
                               std::chrono::duration<double>(untilChange)),
                           this, [this] { update(); });
    }
  }
  const bool runOut = expires_ && !countdown;
  const QString text = countdown ? QString::fromStdString(*countdown) : QString();
  if (runOut == hasRunOut_ && text == text_) return;
  hasRunOut_ = runOut;
  text_ = text;
  emit changed();
}

}  // namespace tolva::KeysUI

#include "TolvaUI/Quick/MotionObject.hpp"

#include "TolvaUI/Motion.hpp"
#include "TolvaUI/Quick/DesktopMotionSetting.hpp"

#include <cmath>

namespace tolva::TolvaUI {

namespace {

template <const Spring& spring>
qreal springEase(qreal progress) {
  static const double settle = spring.settlingTime();
  return progress >= 1 ? 1.0 : spring.position(progress * settle);
}

template <const Spring& spring>
QEasingCurve springCurve() {
  QEasingCurve curve;
  curve.setCustomType(&springEase<spring>);
  return curve;
}

template <const Spring& spring>
int springMilliseconds() {
  static const int ms = static_cast<int>(std::lround(spring.settlingTime() * 1000));
  return ms;
}

}  // namespace

MotionObject::MotionObject(QObject* parent) : QObject(parent), reduceMotion_(desktopReducesMotion()) {}

void MotionObject::setReduceMotion(bool on) {
  if (on == reduceMotion_) return;
  reduceMotion_ = on;
  emit reduceMotionChanged();
}

int MotionObject::quickDuration() const { return springMilliseconds<Motion::quick>(); }
QEasingCurve MotionObject::quickEasing() const { return springCurve<Motion::quick>(); }
int MotionObject::standardDuration() const { return springMilliseconds<Motion::standard>(); }
QEasingCurve MotionObject::standardEasing() const { return springCurve<Motion::standard>(); }
int MotionObject::gentleDuration() const { return springMilliseconds<Motion::gentle>(); }
QEasingCurve MotionObject::gentleEasing() const { return springCurve<Motion::gentle>(); }
int MotionObject::heroArrivalDuration() const { return springMilliseconds<Motion::heroArrival>(); }
QEasingCurve MotionObject::heroArrivalEasing() const { return springCurve<Motion::heroArrival>(); }
qreal MotionObject::pressedScale() const { return Motion::pressedScale; }

int MotionObject::changeDuration(int duration, bool drawsWithoutMotion) const {
  return animatesChanges({reduceMotion_, drawsWithoutMotion}) ? duration : 0;
}

int MotionObject::arrivalDelay(qint64 order) const {
  return static_cast<int>(std::lround(Motion::arrivalDelay(order) * 1000));
}

qreal MotionObject::arrivalOpacity(bool hasArrived, bool drawsWithoutMotion) const {
  return arrivalPose(hasArrived, {reduceMotion_, drawsWithoutMotion}, 0).opacity;
}

qreal MotionObject::arrivalOffset(bool hasArrived, bool drawsWithoutMotion, qreal distance) const {
  return arrivalPose(hasArrived, {reduceMotion_, drawsWithoutMotion}, distance).offsetY;
}

qreal MotionObject::heroOpacity(bool hasArrived, bool drawsWithoutMotion) const {
  return heroSymbolLook(TolvaUI::HeroActivity::none, hasArrived, {reduceMotion_, drawsWithoutMotion}).opacity;
}

qreal MotionObject::heroScale(bool hasArrived, bool drawsWithoutMotion) const {
  return heroSymbolLook(TolvaUI::HeroActivity::none, hasArrived, {reduceMotion_, drawsWithoutMotion}).scale;
}

bool MotionObject::heroBreathes(HeroActivity activity, bool drawsWithoutMotion) const {
  return heroSymbolLook(static_cast<TolvaUI::HeroActivity>(activity), true, {reduceMotion_, drawsWithoutMotion}).breathes;
}

bool MotionObject::heroBounceTrigger(HeroActivity activity, bool hasArrived) const {
  return heroSymbolLook(static_cast<TolvaUI::HeroActivity>(activity), hasArrived, {reduceMotion_, false}).bounceTrigger;
}

}  // namespace tolva::TolvaUI

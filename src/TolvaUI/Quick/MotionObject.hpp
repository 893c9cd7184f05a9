#pragma once
#include <QEasingCurve>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tolva::TolvaUI {

// The springs, press feedback and arrival rules for the views, as the QML
// singleton `Motion`. A spring is an animation of its settling time whose
// easing curve is the spring's own motion, so the views use the stock
// NumberAnimation. `reduceMotion` starts from the desktop's setting and can be
// set (the gallery and the screen tests fix it).
class MotionObject : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Motion)
  QML_SINGLETON
  Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
  Q_PROPERTY(int quickDuration READ quickDuration CONSTANT)
  Q_PROPERTY(QEasingCurve quickEasing READ quickEasing CONSTANT)
  Q_PROPERTY(int standardDuration READ standardDuration CONSTANT)
  Q_PROPERTY(QEasingCurve standardEasing READ standardEasing CONSTANT)
  Q_PROPERTY(int gentleDuration READ gentleDuration CONSTANT)
  Q_PROPERTY(QEasingCurve gentleEasing READ gentleEasing CONSTANT)
  Q_PROPERTY(int heroArrivalDuration READ heroArrivalDuration CONSTANT)
  Q_PROPERTY(QEasingCurve heroArrivalEasing READ heroArrivalEasing CONSTANT)
  Q_PROPERTY(qreal pressedScale READ pressedScale CONSTANT)

 public:
  enum class HeroActivity { None, Working, Achieved };
  Q_ENUM(HeroActivity)

  explicit MotionObject(QObject* parent = nullptr);

  bool reduceMotion() const { return reduceMotion_; }
  void setReduceMotion(bool on);

  int quickDuration() const;
  QEasingCurve quickEasing() const;
  int standardDuration() const;
  QEasingCurve standardEasing() const;
  int gentleDuration() const;
  QEasingCurve gentleEasing() const;
  int heroArrivalDuration() const;
  QEasingCurve heroArrivalEasing() const;
  qreal pressedScale() const;

  // Milliseconds a change animates for under the view's `drawsWithoutMotion`
  // and this object's reduce-motion setting: `duration`, or 0 when stilled.
  Q_INVOKABLE int changeDuration(int duration, bool drawsWithoutMotion) const;
  // Milliseconds an arriving view of `order` waits before it arrives.
  Q_INVOKABLE int arrivalDelay(qint64 order) const;
  Q_INVOKABLE qreal arrivalOpacity(bool hasArrived, bool drawsWithoutMotion) const;
  Q_INVOKABLE qreal arrivalOffset(bool hasArrived, bool drawsWithoutMotion, qreal distance) const;
  Q_INVOKABLE qreal heroOpacity(bool hasArrived, bool drawsWithoutMotion) const;
  Q_INVOKABLE qreal heroScale(bool hasArrived, bool drawsWithoutMotion) const;
  Q_INVOKABLE bool heroBreathes(tolva::TolvaUI::MotionObject::HeroActivity activity, bool drawsWithoutMotion) const;
  Q_INVOKABLE bool heroBounceTrigger(tolva::TolvaUI::MotionObject::HeroActivity activity, bool hasArrived) const;

 signals:
  void reduceMotionChanged();

 private:
  bool reduceMotion_ = false;
};

}  // namespace tolva::TolvaUI

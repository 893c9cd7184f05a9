#include "SettingsUI/Quick/SettingsKitObject.hpp"

#include "SettingsUI/Support/ProgressBarLook.hpp"

#include <QDateTime>

namespace tolva::SettingsUI {

namespace {

std::optional<double> fractionOf(const QVariant& fraction) {
  if (!fraction.isValid() || fraction.isNull()) return std::nullopt;
  return fraction.toDouble();
}

std::optional<std::string> textOf(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return std::nullopt;
  return value.toString().toStdString();
}

}  // namespace

double SettingsKitObject::frameSeconds() const {
  constexpr double from1970To2001 = 978307200;
  return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000 - from1970To2001;
}

qreal SettingsKitObject::segmentStart(const QVariant& fraction, bool still, double frameSeconds) const {
  return progressSegment(fractionOf(fraction), still, frameSeconds).start;
}

qreal SettingsKitObject::segmentLength(const QVariant& fraction, bool still, double frameSeconds) const {
  return progressSegment(fractionOf(fraction), still, frameSeconds).length;
}

QString SettingsKitObject::spokenValue(const QVariant& fraction, const QVariant& value) const {
  return QString::fromStdString(progressSpokenValue(fractionOf(fraction), textOf(value)));
}

qreal SettingsKitObject::dimmedOpacity(bool isEnabled) const { return SettingsUI::dimmedOpacity(isEnabled); }

}  // namespace tolva::SettingsUI

#include "TolvaUI/Quick/ControlLooksObject.hpp"

#include "TolvaUI/ControlLooks.hpp"
#include "TolvaUI/Layout.hpp"
#include "TolvaUI/Quick/QtColor.hpp"

namespace tolva::TolvaUI {

namespace {
PressLook look(ControlLooksObject::ButtonStyle style, bool isPressed) {
  return TolvaUI::pressLook(static_cast<TolvaUI::ButtonStyle>(style), isPressed);
}
NoteLook look(ControlLooksObject::NoteTone tone) { return TolvaUI::noteLook(static_cast<TolvaUI::NoteTone>(tone)); }
}  // namespace

bool ControlLooksObject::canStepFewer(qint64 value, qint64 lower, qint64 upper) const {
  return stepperLook(value, lower, upper).canStepFewer;
}
bool ControlLooksObject::canStepMore(qint64 value, qint64 lower, qint64 upper) const {
  return stepperLook(value, lower, upper).canStepMore;
}
QColor ControlLooksObject::fewerSymbolColor(qint64 value, qint64 lower, qint64 upper) const {
  return toQColor(stepperLook(value, lower, upper).fewerSymbol);
}
QColor ControlLooksObject::moreSymbolColor(qint64 value, qint64 lower, qint64 upper) const {
  return toQColor(stepperLook(value, lower, upper).moreSymbol);
}

QColor ControlLooksObject::chipText(bool isSelected) const { return toQColor(chipLook(isSelected).text); }
QColor ControlLooksObject::chipFill(bool isSelected) const { return toQColor(chipLook(isSelected).fill); }
QColor ControlLooksObject::chipBorder(bool isSelected) const { return toQColor(chipLook(isSelected).border); }
int ControlLooksObject::chipWeight(bool isSelected) const { return chipLook(isSelected).mediumWeight ? 500 : 400; }

QColor ControlLooksObject::noteSymbolColor(NoteTone tone) const { return toQColor(look(tone).symbol); }
QColor ControlLooksObject::noteBackground(NoteTone tone) const { return toQColor(look(tone).background); }

qreal ControlLooksObject::pressScale(ButtonStyle style, bool isPressed) const { return look(style, isPressed).scale; }
qreal ControlLooksObject::pressOpacity(ButtonStyle style, bool isPressed) const { return look(style, isPressed).opacity; }
qreal ControlLooksObject::groundOpacity(ButtonStyle style, bool isPressed) const {
  return look(style, isPressed).groundOpacity;
}
qreal ControlLooksObject::shadowOpacity(ButtonStyle style, bool isPressed) const {
  return look(style, isPressed).shadowOpacity;
}
bool ControlLooksObject::showsPressFill(ButtonStyle style, bool isPressed) const {
  return look(style, isPressed).showsPressFill;
}

qreal ControlLooksObject::valueRowMinimumHeight(bool hasSubtitle) const {
  return TolvaUI::valueRowMinimumHeight(hasSubtitle);
}
qreal ControlLooksObject::readableContentWidth(qreal offered, qreal limit) const {
  return TolvaUI::readableContentWidth(offered, limit);
}

}  // namespace tolva::TolvaUI

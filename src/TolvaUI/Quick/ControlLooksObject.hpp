#pragma once
#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tolva::TolvaUI {

// The state rules of the shared controls for the views, as the QML singleton
// `ControlLooks`.
class ControlLooksObject : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(ControlLooks)
  QML_SINGLETON

 public:
  enum class NoteTone { Calm, Caution };
  Q_ENUM(NoteTone)
  enum class ButtonStyle { Row, Card, Primary, Secondary };
  Q_ENUM(ButtonStyle)

  using QObject::QObject;

  Q_INVOKABLE bool canStepFewer(qint64 value, qint64 lower, qint64 upper) const;
  Q_INVOKABLE bool canStepMore(qint64 value, qint64 lower, qint64 upper) const;
  Q_INVOKABLE QColor fewerSymbolColor(qint64 value, qint64 lower, qint64 upper) const;
  Q_INVOKABLE QColor moreSymbolColor(qint64 value, qint64 lower, qint64 upper) const;

  Q_INVOKABLE QColor chipText(bool isSelected) const;
  Q_INVOKABLE QColor chipFill(bool isSelected) const;
  Q_INVOKABLE QColor chipBorder(bool isSelected) const;
  Q_INVOKABLE int chipWeight(bool isSelected) const;

  Q_INVOKABLE QColor noteSymbolColor(tolva::TolvaUI::ControlLooksObject::NoteTone tone) const;
  Q_INVOKABLE QColor noteBackground(tolva::TolvaUI::ControlLooksObject::NoteTone tone) const;

  Q_INVOKABLE qreal pressScale(tolva::TolvaUI::ControlLooksObject::ButtonStyle style, bool isPressed) const;
  Q_INVOKABLE qreal pressOpacity(tolva::TolvaUI::ControlLooksObject::ButtonStyle style, bool isPressed) const;
  Q_INVOKABLE qreal groundOpacity(tolva::TolvaUI::ControlLooksObject::ButtonStyle style, bool isPressed) const;
  Q_INVOKABLE qreal shadowOpacity(tolva::TolvaUI::ControlLooksObject::ButtonStyle style, bool isPressed) const;
  Q_INVOKABLE bool showsPressFill(tolva::TolvaUI::ControlLooksObject::ButtonStyle style, bool isPressed) const;

  Q_INVOKABLE qreal valueRowMinimumHeight(bool hasSubtitle) const;
  // The width of content kept to `limit` in a space `offered` wide.
  Q_INVOKABLE qreal readableContentWidth(qreal offered, qreal limit) const;
};

}  // namespace tolva::TolvaUI

#pragma once
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tolva::SettingsUI {

// The rules of the settings kit's views, as the QML singleton `SettingsKit`.
// An absent fraction or value is passed as an undefined or null variant.
class SettingsKitObject : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(SettingsKit)
  QML_SINGLETON

 public:
  explicit SettingsKitObject(QObject* parent = nullptr) : QObject(parent) {}

  // The seconds since 1 January 2001 that the moving bar is measured from.
  Q_INVOKABLE double frameSeconds() const;
  Q_INVOKABLE qreal segmentStart(const QVariant& fraction, bool still, double frameSeconds) const;
  Q_INVOKABLE qreal segmentLength(const QVariant& fraction, bool still, double frameSeconds) const;
  Q_INVOKABLE QString spokenValue(const QVariant& fraction, const QVariant& value) const;
  Q_INVOKABLE qreal dimmedOpacity(bool isEnabled) const;
};

}  // namespace tolva::SettingsUI

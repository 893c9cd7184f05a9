#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tolva::TolvaUI {

// The design system's text table for the views, as the QML singleton
// `TolvaUIStrings`: `TolvaUIStrings.text("Night palette")`.
class StringsObject : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(TolvaUIStrings)
  QML_SINGLETON

 public:
  using QObject::QObject;
  Q_INVOKABLE QString text(const QString& key) const;
  // A numbered text: "%lld" in the key stands for `number`.
  Q_INVOKABLE QString number(const QString& key, qint64 number) const;
};

}  // namespace tolva::TolvaUI

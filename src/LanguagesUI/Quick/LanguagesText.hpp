#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tolva::LanguagesUI {

// The fixed texts of the language screens for the views, looked up in the
// settings screens' table, as the QML singleton `LanguagesText`.
class LanguagesText : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;
  Q_INVOKABLE QString text(const QString& key) const;
};

}  // namespace tolva::LanguagesUI

#pragma once
#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tolva::RecordingScreens {

// The recording screens' two colours of their own, as the QML singleton
// `RecordingColors`.
class RecordingColorsObject : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(RecordingColors)
  QML_SINGLETON
  Q_PROPERTY(QColor systemSoundLevel READ systemSoundLevel CONSTANT)
  Q_PROPERTY(QColor chosenSourceFill READ chosenSourceFill CONSTANT)

 public:
  using QObject::QObject;
  QColor systemSoundLevel() const;
  QColor chosenSourceFill() const;
};

}  // namespace tolva::RecordingScreens

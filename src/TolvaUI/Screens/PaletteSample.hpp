#pragma once
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tolva::TolvaUI {

// The palette screen's lists: every colour of each palette with its name,
// as maps of "name" and "color".
class PaletteSample : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the gallery.")
  Q_PROPERTY(QVariantList light READ light CONSTANT)
  Q_PROPERTY(QVariantList night READ night CONSTANT)

 public:
  using QObject::QObject;
  QVariantList light() const;
  QVariantList night() const;
};

}  // namespace tolva::TolvaUI

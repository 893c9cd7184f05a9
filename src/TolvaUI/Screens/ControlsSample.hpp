#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tolva::TolvaUI {

// The caller-owned state that the controls screen shows: the stepper's value
// and which filter chip is selected. Signals only on a real change.
class ControlsSample : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the gallery.")
  Q_PROPERTY(qint64 count READ count WRITE setCount NOTIFY countChanged)
  Q_PROPERTY(qint64 lowest READ lowest CONSTANT)
  Q_PROPERTY(qint64 highest READ highest CONSTANT)
  Q_PROPERTY(int selectedChip READ selectedChip WRITE setSelectedChip NOTIFY selectedChipChanged)
  Q_PROPERTY(int primaryPresses READ primaryPresses NOTIFY primaryPressesChanged)

 public:
  explicit ControlsSample(QObject* parent = nullptr) : QObject(parent) {}

  qint64 count() const { return count_; }
  void setCount(qint64 count);
  qint64 lowest() const { return 1; }
  qint64 highest() const { return 12; }
  int selectedChip() const { return selectedChip_; }
  void setSelectedChip(int chip);
  int primaryPresses() const { return primaryPresses_; }
  Q_INVOKABLE void pressPrimary();

 signals:
  void countChanged();
  void selectedChipChanged();
  void primaryPressesChanged();

 private:
  qint64 count_ = 1;
  int selectedChip_ = 0;
  int primaryPresses_ = 0;
};

}  // namespace tolva::TolvaUI

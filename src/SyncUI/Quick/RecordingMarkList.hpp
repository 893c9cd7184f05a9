#pragma once
#include "SyncUI/DeviceWording.hpp"
#include "SyncUI/SyncStatus.hpp"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

namespace tolva::SyncUI {

// One mark as the mark view reads it: {text, symbol, label, isProgress, isSymbol}.
QVariantMap recordingMarkValue(const SyncRecordingMark& mark, DeviceKind kind, const std::string& locale);

// The sync marks of a list of recordings, worded for this device.
class RecordingMarkList : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the list that shows the recordings or the gallery.")
  // [{text, symbol, label, isProgress, isSymbol}] in the given order.
  Q_PROPERTY(QVariantList marks READ marks CONSTANT)

 public:
  RecordingMarkList(std::vector<SyncRecordingMark> marks, DeviceKind kind, std::string locale,
                    QObject* parent = nullptr);
  QVariantList marks() const { return marks_; }

 private:
  QVariantList marks_;
};

}  // namespace tolva::SyncUI

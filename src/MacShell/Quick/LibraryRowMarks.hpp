#pragma once
#ifndef Q_MOC_RUN
#include "AppModel/AppModel.hpp"
#include "LibraryUI/Quick/LibraryModel.hpp"
#endif

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tolva::MacShell {

// The sync marks beside the library's rows: for each listed recording that
// sync has a mark for, the mark as SyncUI's mark view reads it, keyed by the
// recording's id. Read again when sync's status or marks or the recordings
// change.
// Main thread only; `app` and `library` outlive it.
class LibraryRowMarks : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the shell.")
  Q_PROPERTY(QVariantMap marks READ marks NOTIFY changed)

 public:
  LibraryRowMarks(AppModel::AppModel& app, const LibraryUI::LibraryModel& library, QObject* parent = nullptr);

  QVariantMap marks() const { return marks_; }

 signals:
  void changed();

 private:
  // Each row reads the whole map, so it is built once per change.
  void refresh();

  AppModel::AppModel& app_;
  const LibraryUI::LibraryModel& library_;
  QVariantMap marks_;
};

}  // namespace tolva::MacShell

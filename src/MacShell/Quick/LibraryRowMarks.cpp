#include "MacShell/Quick/LibraryRowMarks.hpp"

#include "SyncUI/Quick/RecordingMarkList.hpp"

namespace tolva::MacShell {

LibraryRowMarks::LibraryRowMarks(AppModel::AppModel& app, const LibraryUI::LibraryModel& library, QObject* parent)
    : QObject(parent), app_(app), library_(library) {
  connect(&app_, &AppModel::AppModel::syncStatusChanged, this, &LibraryRowMarks::changed);
  connect(&app_, &AppModel::AppModel::syncMarksChanged, this, &LibraryRowMarks::changed);
  connect(&library_, &LibraryUI::LibraryModel::recordingsChanged, this, &LibraryRowMarks::changed);
}

QVariantMap LibraryRowMarks::marks() const {
  auto& sync = app_.syncCoordinator();
  QVariantMap marks;
  for (const auto& recording : library_.recordings())
    if (const auto mark = sync.mark(recording.id))
      marks.insert(QString::fromStdString(recording.id.text()), SyncUI::recordingMarkValue(*mark, sync.deviceKind(), "en"));
  return marks;
}

}  // namespace tolva::MacShell

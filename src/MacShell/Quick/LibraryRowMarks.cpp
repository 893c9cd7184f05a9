#include "MacShell/Quick/LibraryRowMarks.hpp"

#include "SyncUI/Quick/RecordingMarkList.hpp"

namespace tolva::MacShell {

LibraryRowMarks::LibraryRowMarks(AppModel::AppModel& app, const LibraryUI::LibraryModel& library, QObject* parent)
    : QObject(parent), app_(app), library_(library) {
  connect(&app_, &AppModel::AppModel::syncStatusChanged, this, &LibraryRowMarks::refresh);
  connect(&app_, &AppModel::AppModel::syncMarksChanged, this, &LibraryRowMarks::refresh);
  connect(&library_, &LibraryUI::LibraryModel::recordingsChanged, this, &LibraryRowMarks::refresh);
  refresh();
}

void LibraryRowMarks::refresh() {
  auto& sync = app_.syncCoordinator();
  QVariantMap marks;
  for (const auto& recording : library_.recordings())
    if (const auto mark = sync.mark(recording.id))
      marks.insert(QString::fromStdString(recording.id.text()), SyncUI::recordingMarkValue(*mark, sync.deviceKind(), "en"));
  if (marks == marks_) return;
  marks_ = std::move(marks);
  emit changed();
}

}  // namespace tolva::MacShell

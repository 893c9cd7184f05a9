#pragma once
// moc reads headers as C++17 and stops at <compare>, which the value headers
// reach; it needs none of them.
#ifndef Q_MOC_RUN
#include "LibraryUI/LibraryFolder.hpp"
#include "LibraryWindow/InspectorSpeaker.hpp"
#include "LibraryWindow/RecordingDetails.hpp"
#endif

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tolva::LibraryWindow {

// The model behind the recording inspector: its implementations give the
// speakers, the details and the folders on offer, and take renames, a
// request for a new speaker count and moves, announcing every change with
// `changed`. The inspector's rows are worked out here from those values, so
// the view only binds. Main thread only; nothing reports a failure.
class RecordingInspecting : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("An interface.")
  // Each: id, label (the role's words, for an unnamed speaker), name,
  // hasName, offersField (a name field: named, or an unnamed numbered
  // speaker), showsTime, timeText, styleIndex.
  Q_PROPERTY(QVariantList speakerRows READ speakerRows NOTIFY changed)
  Q_PROPERTY(bool showsAllSpeakers READ showsAllSpeakers NOTIFY changed)
  Q_PROPERTY(QString hiddenSpeakersText READ hiddenSpeakersText NOTIFY changed)
  Q_PROPERTY(QString hiddenSpeakersTime READ hiddenSpeakersTime NOTIFY changed)
  // Each: label, value.
  Q_PROPERTY(QVariantList recordingRows READ recordingRows NOTIFY changed)
  // "None" first while the recording is in no folder, then each folder's name.
  Q_PROPERTY(QStringList folderNames READ folderNames NOTIFY changed)
  // The option of the recording's folder; -1 when it is not offered.
  Q_PROPERTY(int folderIndex READ folderIndex NOTIFY changed)
  // Each: icon, text. Empty when nothing limits the keeping.
  Q_PROPERTY(QVariantList keepingLines READ keepingLines NOTIFY changed)

 public:
  using QObject::QObject;

  virtual std::vector<InspectorSpeaker> speakers() const = 0;
  virtual RecordingDetails details() const = 0;
  virtual std::vector<LibraryUI::LibraryFolder> folders() const = 0;
  // `name` arrives trimmed; empty takes the name away.
  virtual void renameSpeaker(std::int64_t id, const std::string& name) = 0;
  virtual void requestSpeakerCountChange() = 0;
  virtual void moveToFolder(const TolvaCore::Uuid& folder) = 0;

  QVariantList speakerRows() const;
  bool showsAllSpeakers() const { return showsAllSpeakers_; }
  QString hiddenSpeakersText() const;
  QString hiddenSpeakersTime() const;
  QVariantList recordingRows() const;
  QStringList folderNames() const;
  int folderIndex() const;
  QVariantList keepingLines() const;

  // The name field of speaker `id` was committed with `draft`: sends the
  // trimmed text unless it equals the current name.
  Q_INVOKABLE void commitName(qint64 id, const QString& draft);
  Q_INVOKABLE void showAllSpeakers();
  Q_INVOKABLE void changeSpeakerCount() { requestSpeakerCountChange(); }
  // The option at `index` of `folderNames` was chosen; "None" moves nothing.
  Q_INVOKABLE void chooseFolder(int index);

 signals:
  void changed();

 private:
  bool showsAllSpeakers_ = false;
};

}  // namespace tolva::LibraryWindow

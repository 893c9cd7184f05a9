#pragma once
#ifndef Q_MOC_RUN
#include "TouchLibrary/LibraryHome.hpp"
#endif

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tolva::TouchLibrary {

// The host's mark for a recording's row, if any (a short text).
using RowMark = std::function<std::optional<QString>(const TolvaCore::Uuid&)>;

// The touch library home: recent recordings and folders narrowed by the
// search text, the folder marked as selected, and the newer-version note.
// Every tap goes to the host through a signal. Main thread only.
class LibraryHomeModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the host with the library's lists")

  Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)
  Q_PROPERTY(QString content READ content NOTIFY changed)
  Q_PROPERTY(QVariantList recent READ recent NOTIFY changed)
  Q_PROPERTY(QVariantList folders READ folders NOTIFY changed)
  Q_PROPERTY(QString foldersHeading READ foldersHeading NOTIFY changed)
  Q_PROPERTY(QString newerVersionNote READ newerVersionNote CONSTANT)

 public:
  LibraryHomeModel(LibraryHomeState state, std::optional<TolvaCore::Uuid> selectedFolder, std::int64_t newerVersionRecordings,
                   RowMark rowMark = {}, QObject* parent = nullptr);

  QString searchText() const { return searchText_; }
  void setSearchText(const QString& text);
  QString content() const;
  QVariantList recent() const;
  QVariantList folders() const;
  QString foldersHeading() const;
  QString newerVersionNote() const;

  Q_INVOKABLE void openRecording(const QString& id);
  Q_INVOKABLE void openFolder(const QString& id);
  Q_INVOKABLE void newFolder() { emit newFolderRequested(); }

 signals:
  void changed();
  void recordingOpened(TolvaCore::Uuid id);
  void folderOpened(TolvaCore::Uuid id);
  void newFolderRequested();

 private:
  const LibraryHomeState state_;
  const std::optional<TolvaCore::Uuid> selectedFolder_;
  const std::int64_t newerVersionRecordings_;
  const RowMark rowMark_;
  QString searchText_;
};

}  // namespace tolva::TouchLibrary

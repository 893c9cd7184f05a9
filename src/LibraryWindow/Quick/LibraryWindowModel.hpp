#pragma once
#ifndef Q_MOC_RUN
#include "LibraryUI/Quick/LibraryModel.hpp"
#include "LibraryWindow/Quick/LibraryActions.hpp"
#include "TolvaCore/Calendar.hpp"
#include "TolvaCore/Date.hpp"
#endif
#include "LibraryWindow/Quick/NewFolderForm.hpp"
#include "LibraryWindow/Quick/PlaybackControlling.hpp"
#include "LibraryWindow/Quick/RecordingInspecting.hpp"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tolva::LibraryWindow {

// What the library window's views bind to: the sidebar's sections with their
// counts, the list of the chosen section narrowed by the search with each
// row's words, the sync line, the toolbar's actions, the new-folder sheet and
// the detail of the selected recording. It keeps nothing of the library: it
// reads the library model, writes the user's section, search and selection
// into it, and passes requests to the owner's actions. The rows follow the
// clock: their day words are worked out afresh every minute. Main thread only.
class LibraryWindowModel final : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application or the gallery.")
  // Each: key ("all", "toCheck", "transcribing" or the folder's id), title,
  // icon, count, isFolder, isSelected.
  Q_PROPERTY(QVariantList sections READ sections NOTIFY libraryChanged)
  Q_PROPERTY(bool hasFolders READ hasFolders NOTIFY libraryChanged)
  Q_PROPERTY(QString listTitle READ listTitle NOTIFY libraryChanged)
  // Each: id, title, statusText, statusIsCaution, detailLine. A selection
  // leaves them alone, so the row under the pointer survives a press that
  // starts a drag; a row compares its id with `selectedId`.
  Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
  // "No recordings", or the search as typed when a search finds nothing;
  // empty while the list has rows.
  Q_PROPERTY(QString emptyText READ emptyText NOTIFY rowsChanged)
  Q_PROPERTY(bool isEmptySearch READ isEmptySearch NOTIFY rowsChanged)
  Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY libraryChanged)
  Q_PROPERTY(QString selectedId READ selectedId WRITE setSelectedId NOTIFY selectionChanged)
  Q_PROPERTY(bool hasSelectedRecording READ hasSelectedRecording NOTIFY selectionChanged)
  Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY selectionChanged)
  Q_PROPERTY(bool showsSyncLine READ showsSyncLine NOTIFY libraryChanged)
  Q_PROPERTY(QString syncSymbol READ syncSymbol NOTIFY libraryChanged)
  Q_PROPERTY(QString syncText READ syncText NOTIFY rowsChanged)
  Q_PROPERTY(bool canDrag READ canMove CONSTANT)
  Q_PROPERTY(bool offersNewFolder READ offersNewFolder CONSTANT)
  Q_PROPERTY(bool offersNewRecording READ offersNewRecording CONSTANT)
  Q_PROPERTY(bool offersImport READ offersImport CONSTANT)
  Q_PROPERTY(bool offersSettings READ offersSettings CONSTANT)
  Q_PROPERTY(bool offersShare READ offersShare NOTIFY selectionChanged)
  Q_PROPERTY(bool showsSidebar READ showsSidebar NOTIFY libraryChanged)
  Q_PROPERTY(double minimumWidth READ minimumWidth NOTIFY libraryChanged)
  Q_PROPERTY(tolva::LibraryWindow::NewFolderForm* newFolder READ newFolder NOTIFY newFolderChanged)
  Q_PROPERTY(tolva::LibraryWindow::RecordingInspecting* inspector READ inspector NOTIFY detailChanged)
  Q_PROPERTY(tolva::LibraryWindow::PlaybackControlling* player READ player NOTIFY detailChanged)

 public:
  // `library` must outlive the model; `now` gives the moment the day words
  // and the sync line are worked out for.
  LibraryWindowModel(LibraryUI::LibraryModel& library, LibraryActions actions, std::function<TolvaCore::Date()> now,
                     TolvaCore::Calendar calendar, QObject* parent = nullptr);

  QVariantList sections() const;
  bool hasFolders() const { return !library_.folders().empty(); }
  QString listTitle() const;
  QVariantList rows() const;
  QString emptyText() const;
  bool isEmptySearch() const;
  QString searchText() const { return QString::fromStdString(library_.searchText()); }
  void setSearchText(const QString& text) { library_.setSearchText(text.toStdString()); }
  QString selectedId() const;
  void setSelectedId(const QString& id);
  bool hasSelectedRecording() const { return library_.selectedRecording().has_value(); }
  QString selectedTitle() const;
  bool showsSyncLine() const { return library_.syncStatus().hasSomethingToSay(); }
  QString syncSymbol() const;
  QString syncText() const;
  bool canMove() const { return static_cast<bool>(actions_.onMove); }
  bool offersNewFolder() const { return static_cast<bool>(actions_.onNewFolder); }
  bool offersNewRecording() const { return static_cast<bool>(actions_.onNewRecording); }
  bool offersImport() const { return static_cast<bool>(actions_.onImport); }
  bool offersSettings() const { return static_cast<bool>(actions_.onSettings); }
  bool offersShare() const { return actions_.onShare && library_.selectedRecordingID(); }
  bool showsSidebar() const { return library_.shownColumns().sidebar; }
  double minimumWidth() const;
  NewFolderForm* newFolder() const { return newFolder_.get(); }
  RecordingInspecting* inspector() const { return inspector_; }
  PlaybackControlling* player() const { return player_; }

  // The detail of the selected recording; the owner sets it as the selection
  // changes and keeps both alive while they are shown. Either may be null.
  void setDetail(RecordingInspecting* inspector, PlaybackControlling* player);

  // Shows the new-folder sheet offering `kinds`; Create hands the draft to
  // `onCreate` after the sheet has closed.
  void openNewFolder(std::vector<TolvaCore::FolderKind> kinds, NewFolderForm::Create onCreate);

  Q_INVOKABLE void selectSection(const QString& key);
  // The plain text a row carries when dragged.
  Q_INVOKABLE QString dragPayload(const QString& recordingId) const;
  // Texts dropped on folder `folderId`: moves every recording they name, in
  // order, and answers whether the drop was taken (false without a move
  // action or without one usable text).
  Q_INVOKABLE bool dropOnFolder(const QString& folderId, const QStringList& texts);
  Q_INVOKABLE void newRecording();
  Q_INVOKABLE void importFiles();
  Q_INVOKABLE void share();
  Q_INVOKABLE void newFolderRequested();
  Q_INVOKABLE void openSettings();

  // Works the rows out again for the current moment (the minute timer does).
  void clockChanged() { emit rowsChanged(); }

 signals:
  void libraryChanged();
  void rowsChanged();
  void selectionChanged();
  void newFolderChanged();
  void detailChanged();

 private:
  void closeNewFolder();

  LibraryUI::LibraryModel& library_;
  const LibraryActions actions_;
  const std::function<TolvaCore::Date()> now_;
  const TolvaCore::Calendar calendar_;
  std::unique_ptr<NewFolderForm, void (*)(NewFolderForm*)> newFolder_{nullptr, [](NewFolderForm* form) {
                                                                         if (form) form->deleteLater();
                                                                       }};
  QPointer<RecordingInspecting> inspector_;
  QPointer<PlaybackControlling> player_;
  QTimer minute_;
};

}  // namespace tolva::LibraryWindow

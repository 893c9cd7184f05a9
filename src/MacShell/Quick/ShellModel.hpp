#pragma once
#ifndef Q_MOC_RUN
#include "MacApp/BatchSheet.hpp"
#include "MacApp/MacApp.hpp"
#include "MacShell/MenuCommands.hpp"
#endif
#include "LibraryWindow/Quick/LibraryWindowModel.hpp"
#include "MacShell/Quick/LibraryRowMarks.hpp"
#include "MacShell/Quick/LibrarySyncCard.hpp"
#include "MacShell/Quick/RequestedSpeakerCount.hpp"
#include "MacShell/Quick/RootViewModel.hpp"
#include "MacShell/Quick/SelectedDetail.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <tuple>

namespace tolva::RecordingScreens {
class RecordingScreenModel;
}

namespace tolva::MacShell {

// The main window over the desktop application's model: the root view (what
// shows by phase and lock), the library window with its sheets, the second
// notice alert, the import strip, the menu commands, files dropped, pasted
// or picked, and the work that belongs to the window's life: the launch,
// the library refreshed whenever its revision, the phase or the lock
// change (then the device check once open), the job-status ticker, the
// selection and the path kept together, and the recording window opened
// whenever a recording starts. Main thread only; `app` outlives it.
class ShellModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application.")
  Q_PROPERTY(tolva::MacShell::RootViewModel* root READ root CONSTANT)
  Q_PROPERTY(tolva::LibraryWindow::LibraryWindowModel* library READ library CONSTANT)
  Q_PROPERTY(tolva::MacShell::LibrarySyncCard* syncCard READ syncCard CONSTANT)
  Q_PROPERTY(tolva::MacShell::LibraryRowMarks* rowMarks READ rowMarks CONSTANT)
  Q_PROPERTY(QObject* recording READ recording NOTIFY recordingChanged)
  Q_PROPERTY(bool isPreparingRecording READ isPreparingRecording NOTIFY recordingChanged)
  Q_PROPERTY(bool hasMacNotice READ hasMacNotice NOTIFY macNoticeChanged)
  Q_PROPERTY(QString macNoticeTitle READ macNoticeTitle NOTIFY macNoticeChanged)
  Q_PROPERTY(QString macNoticeMessage READ macNoticeMessage NOTIFY macNoticeChanged)
  Q_PROPERTY(bool isImporting READ isImporting NOTIFY importingChanged)
  Q_PROPERTY(QString importText READ importText NOTIFY importingChanged)
  Q_PROPERTY(int importValue READ importValue NOTIFY importingChanged)
  Q_PROPERTY(int importTotal READ importTotal NOTIFY importingChanged)
  Q_PROPERTY(bool isPickingFiles READ isPickingFiles WRITE setIsPickingFiles NOTIFY isPickingFilesChanged)
  Q_PROPERTY(double minimumWidth READ minimumWidth NOTIFY layoutChanged)
  Q_PROPERTY(double detailMinimumWidth READ detailMinimumWidth NOTIFY layoutChanged)
  Q_PROPERTY(bool showsInspector READ showsInspector NOTIFY layoutChanged)
  Q_PROPERTY(QVariantList menus READ menus NOTIFY menusChanged)
  Q_PROPERTY(QStringList importFilters READ importFilters CONSTANT)
  Q_PROPERTY(QObject* syncTurnOn READ syncTurnOn NOTIFY syncTurnOnChanged)
  Q_PROPERTY(QObject* unsupported READ unsupported NOTIFY unsupportedChanged)
  Q_PROPERTY(QObject* batch READ batch CONSTANT)
  Q_PROPERTY(QObject* detail READ detail NOTIFY detailChanged)
  Q_PROPERTY(QObject* speakerCount READ speakerCount NOTIFY speakerCountChanged)

 public:
  ShellModel(MacApp::MacApp& app, LockViewModel::PasswordCheck check, QObject* parent = nullptr);
  ~ShellModel() override;

  // The launch, then the shortcuts; the library task and the ticker start.
  void start();

  RootViewModel* root() { return &root_; }
  LibraryWindow::LibraryWindowModel* library() { return &library_; }
  // The sync card above the recording list.
  LibrarySyncCard* syncCard() { return &syncCard_; }
  // The sync marks beside the recording list's rows.
  LibraryRowMarks* rowMarks() { return &rowMarks_; }
  QObject* recording() const;
  bool isPreparingRecording() const;

  bool hasMacNotice() const { return app_.notice().has_value(); }
  QString macNoticeTitle() const;
  QString macNoticeMessage() const;
  // The framework closed the alert: the notice is cleared, if still there.
  Q_INVOKABLE void dismissMacNotice();

  bool isImporting() const { return app_.importing().has_value(); }
  QString importText() const;
  int importValue() const;
  int importTotal() const;

  bool isPickingFiles() const { return app_.isPickingFiles(); }
  void setIsPickingFiles(bool picking) { app_.setIsPickingFiles(picking); }
  // The window's minimum width for the columns the library shows.
  double minimumWidth();
  // The detail column's least width: the detail's own, with room for the
  // inspector while the user shows it. It follows only that choice: Qt 6.4's
  // layouts crash when the column's limits change as the list's rows are
  // made again, which a transcript's arrival does.
  double detailMinimumWidth() const;
  // A transcript's inspector shows beside it.
  bool showsInspector() const { return app_.showsInspector(); }

  MenuState menuState();
  QVariantList menus();
  Q_INVOKABLE void trigger(int command);

  // Dropped, pasted or picked: the local files among `urls`, in order, go to
  // the import. Answers whether any did.
  Q_INVOKABLE bool openFiles(const QList<QUrl>& urls);
  // The Paste command: the files on the clipboard, if any, go to the import.
  Q_INVOKABLE bool pasteFiles();
  // The open dialog's filters: the importable types, then every file, since
  // the import itself decides what it can read.
  static QStringList importFilters();
  // The flow of turning sync on while this window presents it; null when
  // none is open or the settings window shows it.
  QObject* syncTurnOn() const;
  // The flow's end, by the sync screens' outcome number.
  Q_INVOKABLE void finishSyncTurnOn(int outcome);
  // The sheet was closed before the flow's end.
  Q_INVOKABLE void closeSyncTurnOn();
  // Why this computer cannot transcribe, while the application keeps that
  // assessment; null otherwise.
  QObject* unsupported() const { return unsupported_; }
  // The sheet was dismissed: it is not offered again.
  Q_INVOKABLE void dismissUnsupported();
  // The batch-import sheet: its `model` while the application holds a batch.
  QObject* batch() { return &batch_; }
  // The batch sheet's picker chose these; only local files are added.
  Q_INVOKABLE void addBatchFiles(const QList<QUrl>& urls);
  // The new-recording sheet was dismissed; the model leaves a running start alone.
  Q_INVOKABLE void cancelNewRecording();
  // The selected recording's detail models (`detail`, `transcript`,
  // `sharing`, `speakerCount`), made afresh for each recording and for its
  // review model; null without a selection.
  QObject* detail() const { return detail_ ? detail_->models() : nullptr; }
  // The speaker-count sheet's model while the application asks for another
  // number of speakers; null otherwise.
  QObject* speakerCount() const { return speakerCount_.sheet(); }

 signals:
  void recordingChanged();
  void macNoticeChanged();
  void importingChanged();
  void isPickingFilesChanged();
  void layoutChanged();
  void menusChanged();
  void syncTurnOnChanged();
  void unsupportedChanged();
  void detailChanged();
  void speakerCountChanged();
  // The Quit command: the application ends.
  void quitRequested();

 private:
  LibraryWindow::LibraryActions actions();
  void followRecording();
  void refreshLibrary();
  void pathChanged();
  void playPause();
  // Announces the menus and the width when what they are made from changed.
  void refreshMenus();
  void followUnsupported();
  void followSelection();
  void dropDetail();

  MacApp::MacApp& app_;
  RootViewModel root_;
  LibraryWindow::LibraryWindowModel library_;
  LibrarySyncCard syncCard_;
  LibraryRowMarks rowMarks_;
  MacApp::BatchSheet batch_;
  RequestedSpeakerCount speakerCount_;
  ScreenRuntime::EngineCalls calls_{1};
  std::unique_ptr<RecordingScreens::RecordingScreenModel> recording_;
  std::optional<DesktopRecording::MacRecordingState::Phase> recordingPhase_;
  std::optional<MenuState> shownMenus_;
  std::tuple<double, double, bool> shownLayout_;
  QObject* unsupported_ = nullptr;
  SelectedDetail* detail_ = nullptr;
  QTimer ticker_;
  // Counts library refreshes, so that only the last one checks the device.
  int refreshes_ = 0;
};

}  // namespace tolva::MacShell

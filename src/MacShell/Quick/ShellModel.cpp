#include "MacShell/Quick/ShellModel.hpp"

#include "AudioImport/AudioImporter.hpp"
#include "AppModel/RatingPrompt.hpp"
#include "LanguagesUI/Quick/DeviceNotSupportedModel.hpp"
#include "LibraryWindow/WindowLayout.hpp"
#include "MacShell/ImportStrip.hpp"
#include "MacShell/MacShellStrings.hpp"
#include "MacShell/NoticeTexts.hpp"
#include "RecordingScreens/Quick/RecordingScreenModel.hpp"
#include "SessionReview/ReviewModel.hpp"
#include "SyncUI/Quick/SyncTurnOnModel.hpp"
#include "TolvaCore/Calendar.hpp"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>

#include <utility>

namespace tolva::MacShell {

namespace {

using Recording = DesktopRecording::MacRecordingModel;
using RecordingPhase = DesktopRecording::MacRecordingState::Phase;

// The main window's width before the library says what its columns need.
constexpr double defaultMinimumWidth = 880;

QVariantMap item(const std::optional<MenuItem>& entry) {
  if (!entry) return {{"divider", true}};
  return {{"divider", false},
          {"command", static_cast<int>(entry->command)},
          {"title", QString::fromStdString(entry->title)},
          {"shortcut", QString::fromStdString(entry->shortcut)},
          {"enabled", entry->enabled}};
}

}  // namespace

ShellModel::ShellModel(MacApp::MacApp& app, LockViewModel::PasswordCheck check, QObject* parent)
    : QObject(parent),
      app_(app),
      root_(app, std::move(check)),
      library_(app.library(), actions(), [] { return TolvaCore::Date::now(); }, TolvaCore::Calendar::current()),
      syncCard_(app.model()),
      rowMarks_(app.model(), app.library()),
      batch_(app),
      speakerCount_(app) {
  auto& model = app_.model();
  for (auto signal : {&AppModel::AppModel::revisionChanged, &AppModel::AppModel::phaseChanged,
                      &AppModel::AppModel::lockChanged})
    connect(&model, signal, this, &ShellModel::refreshLibrary);
  for (auto signal : {&AppModel::AppModel::phaseChanged, &AppModel::AppModel::lockChanged})
    connect(&model, signal, this, &ShellModel::refreshMenus);
  connect(&model, &AppModel::AppModel::pathChanged, this, &ShellModel::pathChanged);
  connect(&model, &AppModel::AppModel::syncTurnOnChanged, this, &ShellModel::syncTurnOnChanged);
  connect(&app_, &MacApp::MacApp::syncTurnOnIsInSettingsChanged, this, &ShellModel::syncTurnOnChanged);
  connect(&app_, &MacApp::MacApp::unsupportedChanged, this, &ShellModel::followUnsupported);
  connect(&app_, &MacApp::MacApp::noticeChanged, this, &ShellModel::macNoticeChanged);
  connect(&app_, &MacApp::MacApp::importingChanged, this, &ShellModel::importingChanged);
  connect(&app_, &MacApp::MacApp::isPickingFilesChanged, this, &ShellModel::isPickingFilesChanged);
  connect(&app_, &MacApp::MacApp::showsInspectorChanged, this, &ShellModel::refreshMenus);
  connect(&app_, &MacApp::MacApp::recordingChanged, this, &ShellModel::followRecording);
  connect(&speakerCount_, &RequestedSpeakerCount::sheetChanged, this, &ShellModel::speakerCountChanged);
  connect(&app_.library(), &LibraryUI::LibraryModel::selectedRecordingIDChanged, this, [this] {
    // The old detail goes before the path closes the review model it reads.
    dropDetail();
    app_.feed().showSelection();
    followSelection();
    refreshMenus();
  });
  connect(&app_.library(), &LibraryUI::LibraryModel::recordingsChanged, this, &ShellModel::followSelection);
  connect(&app_.library(), &LibraryUI::LibraryModel::shownColumnsChanged, this, &ShellModel::refreshMenus);
  // The new-folder sheet is the library window's; the application's flag
  // opens it, and its closing clears the flag.
  connect(&app_, &MacApp::MacApp::isCreatingFolderChanged, this, [this] {
    if (app_.isCreatingFolder() && !library_.newFolder())
      library_.openNewFolder(app_.model().featurePolicy().newFolderKinds,
                             [this](const Modes::NewFolderDraft& draft) { app_.createFolder(draft); });
  });
  connect(&library_, &LibraryWindow::LibraryWindowModel::newFolderChanged, this, [this] {
    if (!library_.newFolder()) app_.setIsCreatingFolder(false);
  });
  ticker_.setInterval(1000);
  connect(&ticker_, &QTimer::timeout, this, [this] {
    if (app_.model().isLibraryOpen() && app_.model().jobs().isBusy())
      app_.feed().updateJobStatuses();
    refreshMenus();
  });
  followRecording();
  followUnsupported();
}

ShellModel::~ShellModel() = default;

void ShellModel::followUnsupported() {
  // Its own continue action lands here: the old model goes once it returned.
  if (unsupported_) unsupported_->deleteLater();
  unsupported_ = nullptr;
  if (const auto& assessment = app_.unsupported()) {
    LanguagesUI::DeviceNotSupportedModel::Callbacks callbacks{
        [this] { app_.dismissUnsupported(); },
        [] { AppModel::AppModel::openWebPage(AppModel::WebsitePages::home(QLocale().name().toStdString())); }};
    unsupported_ = LanguagesUI::DeviceNotSupportedModel::make(*assessment, false, true, std::nullopt, callbacks, this);
  }
  emit unsupportedChanged();
}

void ShellModel::dismissUnsupported() { app_.dismissUnsupported(); }

void ShellModel::addBatchFiles(const QList<QUrl>& urls) {
  QStringList paths;
  for (const auto& url : urls)
    if (url.isLocalFile()) paths.append(url.toLocalFile());
  batch_.addFiles(paths);
}

void ShellModel::start() {
  app_.model().launch([this] { app_.registerShortcuts(); });
  refreshLibrary();
  ticker_.start();
}

LibraryWindow::LibraryActions ShellModel::actions() {
  LibraryWindow::LibraryActions actions;
  actions.onNewRecording = [this] { app_.showMainWindow(); };
  actions.onImport = [this] { app_.setIsPickingFiles(true); };
  actions.onMove = [this](const TolvaCore::Uuid& recording, const TolvaCore::Uuid& folder) {
    app_.moveRecording(recording, folder);
  };
  actions.onNewFolder = [this] { app_.setIsCreatingFolder(true); };
  return actions;
}

void ShellModel::refreshLibrary() {
  const int mine = ++refreshes_;
  app_.refreshLibrary([this, mine] {
    // A later change started another refresh, which checks in its turn.
    if (mine != refreshes_) return;
    const auto& model = app_.model();
    if (model.isLibraryOpen()) app_.checkDeviceSupport();
  });
  refreshMenus();
}

void ShellModel::pathChanged() {
  followSelection();
  const auto& path = app_.model().path();
  if (path.empty()) return;
  const auto* review = std::get_if<AppModel::Routes::Review>(&path.back());
  auto& library = app_.library();
  if (!review || library.selectedRecordingID() == review->id) return;
  library.setSection(LibraryUI::LibrarySection::all());
  library.setSelectedRecordingID(review->id);
}

void ShellModel::followRecording() {
  auto* model = app_.recording();
  if (!model) {
    recording_.reset();
    recordingPhase_.reset();
  } else if (!recording_ || &recording_->recording() != model) {
    recording_ = std::make_unique<RecordingScreens::RecordingScreenModel>(*model, calls_);
    recordingPhase_ = model->state().phase;
    connect(model, &Recording::changed, this, [this, model] {
      if (app_.recording() != model) return;
      const auto phase = model->state().phase;
      // Every recording that starts, from any control, brings up its window.
      if (phase != recordingPhase_ && phase == RecordingPhase::recording) app_.openWindow("recording");
      recordingPhase_ = phase;
      emit recordingChanged();
      refreshMenus();
    });
  }
  emit recordingChanged();
  refreshMenus();
}

void ShellModel::followSelection() {
  const auto selected = app_.library().selectedRecording();
  auto* review = selected ? app_.selectedReview() : nullptr;
  if (detail_ && selected && detail_->id() == selected->id && detail_->review() == review) {
    detail_->models()->detail().setRecording(*selected);
    return;
  }
  dropDetail();
  if (!selected) return;
  TranscriptView::DetailModels::Options options;
  if (const auto* environment = app_.model().environment())
    options.privateFolder = environment->paths.scratch() / "share";
  options.opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  // The window shows the sheet of the application's request.
  options.onChangeSpeakerCount = [this, id = selected->id] { app_.setSpeakerCountSession(id); };
  detail_ = new SelectedDetail(app_.model(), *selected, review, std::move(options), this);
  emit detailChanged();
  refreshMenus();
}

void ShellModel::dropDetail() {
  if (!detail_) return;
  auto* old = std::exchange(detail_, nullptr);
  emit detailChanged();
  refreshMenus();
  old->deleteLater();
}

QObject* ShellModel::recording() const { return recording_.get(); }

bool ShellModel::isPreparingRecording() const { return app_.recording() && app_.recording()->state().isPreparing; }

void ShellModel::cancelNewRecording() {
  if (auto* model = app_.recording()) model->cancelSetup();
}

QString ShellModel::macNoticeTitle() const {
  return app_.notice() ? QString::fromStdString(macNoticeText(*app_.notice()).title) : QString();
}

QString ShellModel::macNoticeMessage() const {
  return app_.notice() ? QString::fromStdString(macNoticeText(*app_.notice()).message) : QString();
}

void ShellModel::dismissMacNotice() {
  if (app_.notice()) app_.setNotice(std::nullopt);
}

QString ShellModel::importText() const {
  const auto& progress = app_.importing();
  return progress ? QString::fromStdString(importStrip(progress->done, progress->total).text) : QString();
}

int ShellModel::importValue() const { return app_.importing() ? importStrip(app_.importing()->done, 0).value : 0; }

int ShellModel::importTotal() const {
  return app_.importing() ? importStrip(app_.importing()->done, app_.importing()->total).total : 1;
}

double ShellModel::minimumWidth() { return app_.libraryColumns().value_or(defaultMinimumWidth); }

double ShellModel::detailMinimumWidth() const {
  using namespace LibraryWindow::WindowLayout;
  return detailMinWidth + (showsInspector() ? inspectorWidth + 1 : 0);
}

MenuState ShellModel::menuState() {
  MenuState state;
  const auto& model = app_.model();
  state.libraryIsOpen = model.isLibraryOpen();
  if (const auto* recording = app_.recording())
    state.recording = MenuState::Recording{recording->state().phase, recording->state().isPaused};
  state.showsSidebar = app_.library().shownColumns().sidebar;
  state.showsInspector = app_.showsInspector();
  // The selected recording's detail hands its transcript and sound on.
  state.canShare = detail_ != nullptr;
  if (state.libraryIsOpen)
    if (auto* review = app_.selectedReview())
      state.review = MenuState::Review{review->transcript().has_value(),
                                       review->audio() == SessionReview::ReviewModel::AudioState::ready,
                                       review->playback().isPlaying()};
  return state;
}

void ShellModel::refreshMenus() {
  const auto state = menuState();
  if (state != shownMenus_) {
    shownMenus_ = state;
    emit menusChanged();
  }
  const std::tuple layout{minimumWidth(), detailMinimumWidth(), showsInspector()};
  if (layout != shownLayout_) {
    shownLayout_ = layout;
    emit layoutChanged();
  }
}

QVariantList ShellModel::menus() {
  QVariantList all;
  for (const auto& menu : menuCommands(menuState())) {
    QVariantList items;
    for (const auto& entry : menu.items) items.push_back(item(entry));
    all.push_back(QVariantMap{{"title", QString::fromStdString(menu.title)}, {"items", items}});
  }
  return all;
}

void ShellModel::trigger(int number) {
  const auto command = static_cast<Command>(number);
  // A shortcut reaches here even when its item is disabled: the rules decide.
  bool enabled = false;
  for (const auto& menu : menuCommands(menuState()))
    for (const auto& entry : menu.items)
      if (entry && entry->command == command) enabled = entry->enabled;
  if (!enabled) return;
  auto onRecording = [this](void (Recording::*operation)()) {
    // A main-thread task: the menu does not wait for the recording.
    QMetaObject::invokeMethod(
        this, [this, operation] { if (auto* model = app_.recording()) (model->*operation)(); }, Qt::QueuedConnection);
  };
  switch (command) {
    case Command::newRecording:
    case Command::startRecording: app_.showMainWindow(); return;
    case Command::import: app_.setIsPickingFiles(true); return;
    case Command::newFolder: app_.setIsCreatingFolder(true); return;
    case Command::exportTranscript:
      if (detail_) detail_->models()->sharing().shareTranscript("save");
      return;
    case Command::exportRecording:
      if (detail_) detail_->models()->sharing().shareRecording("save");
      return;
    case Command::quit: emit quitRequested(); return;
    case Command::find: app_.setIsFinding(true); return;
    case Command::toggleSidebar:
      app_.library().changeShownColumns([](auto& shown) { shown.sidebar = !shown.sidebar; });
      return;
    case Command::toggleInspector: app_.setShowsInspector(!app_.showsInspector()); return;
    case Command::finishRecording:
      QMetaObject::invokeMethod(
          this, [this] { if (auto* model = app_.recording()) model->finish(); }, Qt::QueuedConnection);
      return;
    case Command::togglePause: onRecording(&Recording::togglePause); return;
    case Command::markMoment: onRecording(&Recording::markMoment); return;
    case Command::showRecordingWindow: app_.openWindow("recording"); return;
    case Command::playPause: playPause(); return;
    case Command::lock: app_.model().lockNow(); return;
  }
}

void ShellModel::playPause() {
  auto* review = app_.selectedReview();
  if (!review) return;
  auto& playback = review->playback();
  if (playback.isPlaying())
    playback.pause();
  else
    playback.play();
  refreshMenus();
}

bool ShellModel::openFiles(const QList<QUrl>& urls) {
  std::vector<std::filesystem::path> files;
  for (const auto& url : urls)
    if (url.isLocalFile()) files.emplace_back(url.toLocalFile().toStdString());
  if (files.empty()) return false;
  app_.openFiles(std::move(files));
  return true;
}

}  // namespace tolva::MacShell

namespace tolva::MacShell {

QObject* ShellModel::syncTurnOn() const {
  return app_.syncTurnOnIsInSettings() ? nullptr : app_.model().syncTurnOn();
}

void ShellModel::finishSyncTurnOn(int outcome) {
  using Flow = SyncUI::SyncTurnOnModel::Outcome;
  using AppModel::SyncTurnOnOutcome;
  switch (static_cast<Flow>(outcome)) {
    case Flow::startedLibrary: app_.model().finishSyncTurnOn(SyncTurnOnOutcome::startedLibrary); return;
    case Flow::joinedLibrary: app_.model().finishSyncTurnOn(SyncTurnOnOutcome::joinedLibrary); return;
    case Flow::notNow: app_.model().finishSyncTurnOn(SyncTurnOnOutcome::notNow); return;
    case Flow::withoutSync: app_.model().finishSyncTurnOn(SyncTurnOnOutcome::withoutSync); return;
  }
}

void ShellModel::closeSyncTurnOn() { app_.model().finishSyncTurnOn(std::nullopt); }

bool ShellModel::pasteFiles() {
  const auto* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasUrls() && openFiles(data->urls());
}

QStringList ShellModel::importFilters() {
  QStringList patterns;
  for (const auto& type : AudioImport::AudioImporter::supportedTypes())
    if (const auto extension = type.preferredFilenameExtension())
      patterns.append("*." + QString::fromStdString(*extension));
  patterns.removeDuplicates();
  return {QString::fromStdString(localized("Sound and video files")) + " (" + patterns.join(' ') + ")",
          QString::fromStdString(localized("All files")) + " (*)"};
}

}  // namespace tolva::MacShell

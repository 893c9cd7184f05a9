#include "MacShell/Quick/RootViewModel.hpp"

#include "LibraryFeed/FeedRules.hpp"
#include "MacApp/MacApp.hpp"
#include "MacShell/NoticeTexts.hpp"
#include "SetupUI/Quick/SetupModel.hpp"

namespace tolva::MacShell {

namespace {

QString name(RootContent content) {
  switch (content) {
    case RootContent::nothing: return "nothing";
    case RootContent::brandCover: return "brandCover";
    case RootContent::launchFailed: return "launchFailed";
    case RootContent::setup: return "setup";
    case RootContent::library: return "library";
  }
  return {};
}

QString name(RootCover cover) {
  switch (cover) {
    case RootCover::none: return "none";
    case RootCover::lock: return "lock";
    case RootCover::privacy: return "privacy";
  }
  return {};
}

}  // namespace

RootViewModel::RootViewModel(MacApp::MacApp& app, LockViewModel::PasswordCheck check, QObject* parent)
    : QObject(parent),
      mac_(app),
      app_(app.model()),
      lock_({std::move(check), [this] { app_.unlock(); }, [this] { app_.startOverIfKeyMissing(); }},
            app_.lock().value_or(LockState::locked), app_.biometry()) {
  for (auto signal : {&AppModel::AppModel::phaseChanged, &AppModel::AppModel::lockChanged,
                      &AppModel::AppModel::setupChanged, &AppModel::AppModel::locksWhenLeftChanged,
                      &AppModel::AppModel::settingsChanged})
    connect(&app_, signal, this, &RootViewModel::sceneChanged);
  connect(&app_, &AppModel::AppModel::lockChanged, this, &RootViewModel::followLock);
  connect(&app_, &AppModel::AppModel::biometryChanged, this, &RootViewModel::followLock);
  connect(&app_, &AppModel::AppModel::noticeChanged, this, &RootViewModel::noticeChanged);
  connect(&app_, &AppModel::AppModel::syncStatusChanged, this, &RootViewModel::showSyncStatus);
  for (auto signal : {&AppModel::AppModel::syncStatusChanged, &AppModel::AppModel::phaseChanged,
                      &AppModel::AppModel::lockChanged})
    connect(&app_, signal, this, &RootViewModel::followKeyNeed);
  showSyncStatus();
  followKeyNeed();
}

void RootViewModel::followLock() {
  if (app_.lock()) lock_.setState(*app_.lock(), app_.biometry());
}

void RootViewModel::showSyncStatus() {
  mac_.library().setSyncStatus(LibraryFeed::FeedRules::syncStatus(app_.syncCoordinator().status()));
}

void RootViewModel::followKeyNeed() {
  const bool needs = app_.syncCoordinator().needsLibraryKey() && app_.isLibraryOpen();
  if (needs == needsKey_) return;
  needsKey_ = needs;
  if (!needs || app_.syncTurnOn()) return;
  // The flow shows in this window, not in the settings window.
  mac_.setSyncTurnOnIsInSettings(false);
  app_.beginSyncTurnOn();
}

RootScene RootViewModel::scene() const {
  RootInputs in;
  in.phase = app_.phase();
  in.lock = app_.lock();
  in.hasSetup = app_.setup() != nullptr;
  in.isAppActive = isAppActive_;
  in.locksWhenLeft = app_.locksWhenLeft();
  in.autoLock = app_.settings().privacy.autoLock;
  in.isUITesting = app_.hooks().isUITesting;
  return rootScene(in);
}

QString RootViewModel::content() const { return name(scene().content); }
QString RootViewModel::cover() const { return name(scene().cover); }

void RootViewModel::setAppActive(bool active) {
  if (active == isAppActive_) return;
  isAppActive_ = active;
  emit sceneChanged();
}

QObject* RootViewModel::setup() const { return app_.phase() == AppModel::Phase::setup ? app_.setup() : nullptr; }

QString RootViewModel::noticeTitle() const {
  return app_.notice() ? QString::fromStdString(noticeText(*app_.notice()).title) : QString();
}

QString RootViewModel::noticeMessage() const {
  return app_.notice() ? QString::fromStdString(noticeText(*app_.notice()).message) : QString();
}

void RootViewModel::dismissNotice() { app_.setNotice(std::nullopt); }

}  // namespace tolva::MacShell

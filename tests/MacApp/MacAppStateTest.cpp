#include "MacAppFixture.hpp"

#include <QSignalSpy>

#include <thread>

namespace tolva::MacApp::Testing {
namespace {

using DesktopRecording::KeyCombo;
using DesktopRecording::MacRecordingSettings;
using DesktopRecording::ShortcutAction;
using DesktopRecording::ShortcutSet;

const ShortcutSet twoShortcuts{{{ShortcutAction::startOrFinishCall, {0x08, KeyCombo::control | KeyCombo::command}},
                                {ShortcutAction::markMoment, {0x7A, KeyCombo::option | KeyCombo::shift}}}};

TEST(MacAppStateTest, AFreshInstallationStartsWithTheDefaultsAndWritesNothing) {
  MacHarness harness;
  const auto app = harness.makeApp();
  const auto& settings = app->recordingSettings();
  EXPECT_FALSE(settings.microphoneUID);
  EXPECT_EQ(settings.defaultSource, Capture::MacRecordingSource::call);
  EXPECT_FALSE(settings.showsMenuBarItem);
  EXPECT_TRUE(settings.shortcuts.combos.empty());
  EXPECT_FALSE(app->locksWhenNotInFront());
  EXPECT_FALSE(app->model().locksWhenLeft());
  EXPECT_TRUE(app->showsInspector());
  EXPECT_EQ(app->recording(), nullptr);
  // Construction neither stores settings nor registers hot keys.
  EXPECT_FALSE(harness.preferences->value(MacRecordingSettings::preferencesKey));
  EXPECT_FALSE(harness.preferences->value(MacApp::locksKey));
  EXPECT_EQ(harness.hotKeysMade, 0);
}

TEST(MacAppStateTest, StoredPreferencesAreReadAndUnreadableSettingsFallBackToTheDefaults) {
  MacHarness harness;
  MacRecordingSettings stored;
  stored.microphoneUID = "mic-uid";
  stored.defaultSource = Capture::MacRecordingSource::microphoneOnly;
  stored.showsMenuBarItem = true;
  stored.shortcuts = twoShortcuts;
  stored.save(*harness.preferences);
  harness.preferences->setValue(MacApp::locksKey, true);
  {
    const auto app = harness.makeApp();
    EXPECT_EQ(app->recordingSettings(), stored);
    EXPECT_TRUE(app->locksWhenNotInFront());
    EXPECT_TRUE(app->model().locksWhenLeft());
  }
  harness.preferences->setValue(MacRecordingSettings::preferencesKey, "not settings");
  const auto app = harness.makeApp();
  EXPECT_FALSE(app->recordingSettings().showsMenuBarItem);
  EXPECT_TRUE(app->recordingSettings().shortcuts.combos.empty());
}

TEST(MacAppStateTest, ChangedSettingsAreStoredAndOnlyChangedShortcutsAreRegisteredAgain) {
  MacHarness harness;
  harness.refusedKeys = {"markMoment"};
  const auto app = harness.makeApp();
  QSignalSpy changes(app.get(), &MacApp::recordingSettingsChanged);

  app->setRecordingSettings(app->recordingSettings());
  EXPECT_EQ(changes.count(), 0);
  EXPECT_FALSE(harness.preferences->value(MacRecordingSettings::preferencesKey));

  auto withShortcuts = app->recordingSettings();
  withShortcuts.shortcuts = twoShortcuts;
  app->setRecordingSettings(withShortcuts);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(MacRecordingSettings::load(*harness.preferences), withShortcuts);
  ASSERT_TRUE(processEventsUntil([&] { return !app->unavailableShortcuts().empty(); }));
  EXPECT_EQ(app->unavailableShortcuts(), std::set<ShortcutAction>{ShortcutAction::markMoment});
  EXPECT_EQ(harness.keys->held.size(), 2u);

  auto withMicrophone = withShortcuts;
  withMicrophone.microphoneUID = "mic-uid";
  app->setRecordingSettings(withMicrophone);
  processEventsFor(50);
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(MacRecordingSettings::load(*harness.preferences), withMicrophone);
  EXPECT_EQ(harness.keys->replacements, 1);
  EXPECT_EQ(harness.hotKeysMade, 1);
}

TEST(MacAppStateTest, TogglingTheLockWhenNotInFrontStoresItAndTellsTheApplicationModelAtOnce) {
  MacHarness harness;
  const auto app = harness.makeApp();
  QSignalSpy changes(app.get(), &MacApp::locksWhenNotInFrontChanged);
  for (const bool on : {true, true, false}) {
    app->setLocksWhenNotInFront(on);
    EXPECT_EQ(app->model().locksWhenLeft(), on);
    EXPECT_EQ(harness.preferences->value(MacApp::locksKey), TolvaCore::Json(on));
  }
  EXPECT_EQ(changes.count(), 2);
}

TEST(MacAppStateTest, WindowStatesAnnounceOnlyChanges) {
  MacHarness harness;
  const auto app = harness.makeApp();
  QSignalSpy picking(app.get(), &MacApp::isPickingFilesChanged);
  QSignalSpy speakers(app.get(), &MacApp::speakerCountSessionChanged);
  app->setIsPickingFiles(true);
  app->setIsPickingFiles(true);
  const auto session = TolvaCore::Uuid::random();
  app->setSpeakerCountSession(session);
  app->setSpeakerCountSession(session);
  EXPECT_EQ(picking.count(), 1);
  EXPECT_EQ(speakers.count(), 1);
  EXPECT_EQ(app->speakerCountSessionID().toStdString(), session.text());
}

TEST(MacAppStateTest, NoticesShareTheirCaseAsIdentityAndCompareTheirNames) {
  const auto one = MacNotice::importFailed({"a.m4a"});
  const auto other = MacNotice::importFailed({"b.m4a"});
  EXPECT_EQ(one.identity(), other.identity());
  EXPECT_NE(one, other);
  EXPECT_EQ(one, MacNotice::importFailed({"a.m4a"}));
  const std::pair<MacNotice, std::string> cases[] = {
      {one, "importFailed"},
      {MacNotice::noLanguagePack(), "noLanguagePack"},
      {MacNotice::recordingNotSaved(), "recordingNotSaved"},
      {MacNotice::exportFailed(), "exportFailed"},
      {MacNotice::noRecordingToExport(), "noRecordingToExport"},
  };
  for (const auto& [notice, identity] : cases) EXPECT_EQ(notice.identity(), identity);
  EXPECT_NE(MacNotice::exportFailed(), MacNotice::noRecordingToExport());
}

TEST(MacAppStateTest, WithoutAPipeWireSessionTheDesktopServicesRecordNothingButStillServe) {
  const auto* before = std::getenv("PIPEWIRE_REMOTE");
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  ::setenv("PIPEWIRE_REMOTE", "tolva-no-such-session", 1);
  const auto services = MacAppServices::desktop();
  if (saved)
    ::setenv("PIPEWIRE_REMOTE", saved->c_str(), 1);
  else
    ::unsetenv("PIPEWIRE_REMOTE");
  ASSERT_NE(services.recorder.host, nullptr);
  MacRecorder recorder(services.recorder, std::make_shared<Platform::InMemoryPreferences>());
  EXPECT_TRUE(recorder.microphones().empty());
}

TEST(MacAppStateTest, GoingAwayWhileARecordingStartsWaitsForNoAnswerAndWritesNothing) {
  OpenApp open;
  open.installPack(LanguagePacks::PackCatalog::multilingual());
  open.run([&](auto done) { open.app->refreshRecordingSetup(done); });
  open.app->showMainWindow(Capture::MacRecordingSource::microphoneOnly);
  open.app->recording()->start();
  // The start's worker now waits for the main thread, which never turns again.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  open.app.reset();
  EXPECT_FALSE(std::filesystem::exists(open.paths().recordings()) &&
               !std::filesystem::is_empty(open.paths().recordings()));
}

// --- the away timer ------------------------------------------------------------

int backgrounds(const MacHarness& harness) {
  return int(std::count(harness.events.begin(), harness.events.end(), AppServices::DiagnosticEvent::Kind::enteredBackground));
}

TEST(MacAppAwayTest, TheApplicationCountsAsAwayFiveSecondsAfterLeavingTheFront) {
  OpenApp open;
  auto& app = *open.app;
  app.activeChanged(false);
  open.clock->advance(std::chrono::milliseconds(4900));
  app.activeChanged(true);  // back within the delay: the task is withdrawn
  open.clock->advance(std::chrono::seconds(10));
  EXPECT_EQ(backgrounds(open), 0);

  app.activeChanged(false);
  open.clock->advance(std::chrono::seconds(5));
  EXPECT_EQ(backgrounds(open), 1);
}

TEST(MacAppAwayTest, LeavingWhileTheUnlockPromptIsUpStartsNoAwayTaskAndCancelsAPendingOne) {
  OpenApp open;
  auto& app = *open.app;
  app.activeChanged(false);
  open.clock->advance(std::chrono::seconds(2));
  app.model().lockNow();
  app.model().unlock();  // the prompt is up until the worker answers
  ASSERT_EQ(app.model().lock(), SettingsUI::LockState::unlocking);
  app.activeChanged(false);
  open.clock->advance(std::chrono::seconds(10));
  EXPECT_EQ(backgrounds(open), 0);
}

TEST(MacAppAwayTest, WithTheLockWhenNotInFrontOnLeavingLocksAnIdleLibraryAtOnce) {
  OpenApp open;
  auto& app = *open.app;
  app.model().updateSettings([](auto& settings) { settings.privacy.autoLock = SettingsUI::AutoLockDelay::immediately; });
  app.activeChanged(false);
  open.clock->advance(std::chrono::seconds(5));
  EXPECT_FALSE(app.model().lock());  // off: leaving never locks

  app.activeChanged(true);
  app.setLocksWhenNotInFront(true);
  app.activeChanged(false);
  open.clock->advance(std::chrono::seconds(5));
  EXPECT_EQ(app.model().lock(), SettingsUI::LockState::locked);
}

}  // namespace
}  // namespace tolva::MacApp::Testing

// The tray entry over a real desktop application model: wanted while the
// recording settings ask for it, and always while a recording runs.
#include "MacApp/MacAppFixture.hpp"
#include "Tolva/TrayHost.hpp"

#include <gtest/gtest.h>

namespace tolva::Tolva {
namespace {

using Phase = DesktopRecording::MacRecordingState::Phase;

TEST(TrayHostTest, WantedWhileTheSettingsAskOrARecordingRuns) {
  MacApp::Testing::OpenApp a;
  TrayHost tray(*a.app, {});
  auto settings = a.app->recordingSettings();
  settings.showsMenuBarItem = true;
  a.app->setRecordingSettings(settings);
  EXPECT_TRUE(tray.isWanted());
  settings.showsMenuBarItem = false;
  a.app->setRecordingSettings(settings);
  EXPECT_FALSE(tray.isWanted());

  a.installPack(LanguagePacks::PackCatalog::multilingual());
  a.run([&](auto done) { a.app->refreshLibrary(done); });
  a.app->handleShortcut(DesktopRecording::ShortcutAction::recordMicrophone);
  auto& recording = *a.app->recording();
  EXPECT_FALSE(tray.isWanted());  // a recording being set up is not running yet
  recording.start();
  ASSERT_TRUE(processEventsUntil([&] { return recording.state().phase == Phase::recording; }));
  EXPECT_TRUE(tray.isWanted());
  a.play(1);
  // The harness has no engines: the saved recording's job ends at once for want of a pack.
  std::filesystem::remove_all(a.paths().packs() / LanguagePacks::PackCatalog::multilingual().id);
  recording.finish();
  ASSERT_TRUE(processEventsUntil([&] { return recording.state().phase == Phase::setup; }));
  EXPECT_FALSE(tray.isWanted());
}

}  // namespace
}  // namespace tolva::Tolva

// The settings window over the real application model syncing through a
// shared cloud folder: sync turned on through the sheet with its recovery key
// printed to a PDF, and everything deleted in each scope.
#include "AppModel/SyncedComputer.hpp"
#include "ScreenFinding.hpp"
#include "SettingsWindow/Quick/AppModelSettingsHost.hpp"
#include "SettingsWindow/Quick/SettingsWindowModel.hpp"
#include "SyncUI/Quick/SyncModel.hpp"

#include <QTemporaryDir>

namespace tolva::SettingsWindow {
namespace {

using ScreenTest::Screen;
using Testing::clickWithin;
using Testing::shown;
using Testing::shownWithin;
using Testing::waitUntil;

class SyncedWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() { Testing::ensureApplication(); }

  TempFolder cloud;
  AppModel::Testing::SyncedComputer computer{cloud.path(), "Studio"};
  AppModelSettingsHost host{*computer.app,
                            {computer.preferences, std::make_shared<AppCore::SpeedRecords>(computer.preferences), {}, {}}};

  TolvaUI::GalleryScreen window(const char* pane) {
    return {"settingsWindow.synced", "Tolva.SettingsWindow", "SettingsWindow", [this, pane](QObject* owner) {
              auto* made = new SettingsWindowModel(host, owner);
              made->setPane(pane);
              return QVariantMap{{"model", QVariant::fromValue<QObject*>(made)}};
            }};
  }
};

TEST_F(SyncedWindow, TurningSyncOnThroughTheSheetStartsTheLibraryAndPrintsItsKey) {
  ASSERT_NE(host.syncModel(), nullptr);
  Screen screen(window("sync"));
  screen.click("syncSwitch");
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "turnOnSheet") && shown(screen, "turnOnButton"); }));
  screen.click("turnOnButton");
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "continueButton"); }));
  screen.wait(400);
  screen.click("continueButton");
  ASSERT_TRUE(waitUntil(screen, [&] { return shownWithin(screen, "turnOnSheet", "recoveryKeyPrint"); }, 15000));
  screen.wait(400);

  QTemporaryDir dir;
  const QString pdf = dir.filePath("key.pdf");
  Testing::printNextDialogTo(pdf);
  clickWithin(screen, "turnOnSheet", "recoveryKeyPrint");
  // The printed page carries the key the sheet shows, which the library was begun with.
  const QString text = Testing::pdfText(pdf);
  EXPECT_TRUE(text.contains("Tolva recovery key")) << text.toStdString();
  auto* rows = Testing::findWithin(screen, "turnOnSheet", "recoveryKeyRows");
  ASSERT_NE(rows, nullptr);
  const auto shownRows = rows->property("text").toString().split('\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(shownRows.isEmpty());
  for (const auto& row : shownRows) EXPECT_TRUE(text.contains(row)) << row.toStdString();

  clickWithin(screen, "turnOnSheet", "recoveryKeySaved");
  clickWithin(screen, "turnOnSheet", "recoveryKeyStart");
  ASSERT_TRUE(waitUntil(screen, [&] { return !shown(screen, "turnOnSheet"); }));
  EXPECT_EQ(computer.app->syncTurnOn(), nullptr);
  EXPECT_TRUE(waitUntil(screen, [&] { return computer.coordinator->status().isOn; }, 15000));
  EXPECT_FALSE(computer.bridge->offersTurnOn());
}

TEST_F(SyncedWindow, DeletingWithSyncOnErasesInTheChosenScope) {
  struct Case {
    const char* scopeButton;
    bool cloudCopyRemains;
  };
  for (const auto& c : {Case{"deleteScopeThisDevice", true}, Case{"deleteScopeEverywhere", false}}) {
    SCOPED_TRACE(c.scopeButton);
    TempFolder ownCloud;
    AppModel::Testing::SyncedComputer studio(ownCloud.path(), "Studio");
    studio.coordinator->service()->turnOn({});
    studio.coordinator->service()->setRecoveryKeySaved(true);
    ASSERT_TRUE(studio.coordinator->status().isOn);
    AppModelSettingsHost studioHost(
        *studio.app, {studio.preferences, std::make_shared<AppCore::SpeedRecords>(studio.preferences), {}, {}});
    ASSERT_TRUE(processEventsUntil([&] { return studioHost.syncModel() && studioHost.syncModel()->isOn(); }));

    Gallery::ShowOptions tall;
    tall.size = {1180, 1000};
    Screen screen({"settingsWindow.synced", "Tolva.SettingsWindow", "SettingsWindow",
                   [&](QObject* owner) {
                     auto* made = new SettingsWindowModel(studioHost, owner);
                     made->setPane("privacy");
                     return QVariantMap{{"model", QVariant::fromValue<QObject*>(made)}};
                   }},
                  tall);
    screen.click("delete-everything");
    ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "deleteSheet"); }));
    screen.click(c.scopeButton);
    screen.click("deleteConfirm");
    ASSERT_TRUE(waitUntil(screen, [&] { return studio.app->phase() == AppModel::Phase::setup; }, 20000));

    // A second computer joining the same cloud finds the library only when
    // it was kept there.
    AppModel::Testing::SyncedComputer other(ownCloud.path(), "Desk");
    EXPECT_EQ(other.coordinator->service()->joinIfKeyArrived(), c.cloudCopyRemains);
  }
}

}  // namespace
}  // namespace tolva::SettingsWindow

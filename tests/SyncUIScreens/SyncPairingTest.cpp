#include "KeysUI/Quick/PairingExistingDeviceModel.hpp"
#include "KeysUI/Quick/PairingNewDeviceModel.hpp"
#include "SyncScreenSupport.hpp"
#include "SyncUI/Quick/SyncModel.hpp"
#include "SyncUI/Quick/SyncTurnOnModel.hpp"
#include "SyncUI/SampleSyncService.hpp"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace tolva;
using namespace tolva::SyncUI;
using namespace tolva::SyncUI::Testing;
using ScreenTest::Screen;
using Step = SyncTurnOnModel::Step;
using Outcome = SyncTurnOnModel::Outcome;

namespace {

bool showsText(Screen& screen, const QString& name, const QString& text) {
  return waitFor(screen, [&] { return shown(screen, name) && screen.text(name) == text; });
}

// Types `text` into the paste field of the shown pairing step, then presses "Use".
void pasteAndUse(Screen& screen, const QString& text) {
  screen.host().window().requestActivate();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&screen.host().window()));
  screen.type("pasteField", text);
  screen.click("useCode");
}

TEST(SyncPairing, AddingADeviceOpensTheExistingDevicesPairingAndEachTimeAFreshOne) {
  Screen screen("sync.settings");
  auto& model = modelOf<SyncModel>(screen);
  EXPECT_EQ(screen.text("syncAddDevice"), "Add a device with a code");
  EXPECT_FALSE(shown(screen, "pairingSheet"));

  screen.click("syncAddDevice");
  ASSERT_TRUE(showsText(screen, "scanCodeTitle", "Paste the code from the new device"));
  EXPECT_TRUE(shown(screen, "pairingSheet"));
  auto* pairing = qobject_cast<KeysUI::PairingExistingDeviceModel*>(model.pairing());
  ASSERT_NE(pairing, nullptr);
  pasteAndUse(screen, SampleSyncService::sampleRequestCode);
  ASSERT_TRUE(showsText(screen, "showCodeTitle", "Let the new device scan this code"));
  EXPECT_EQ(screen.property("codeImage", "text").toString(), SampleSyncService::sampleAnswerCode);
  EXPECT_TRUE(shown(screen, "codeCountdown"));

  screen.click("pairingDone");
  ASSERT_TRUE(waitFor(screen, [&] { return !shown(screen, "pairingSheet"); }));
  EXPECT_EQ(model.pairing(), nullptr);

  // The next pairing starts again from the new device's code.
  screen.click("syncAddDevice");
  ASSERT_TRUE(showsText(screen, "scanCodeTitle", "Paste the code from the new device"));
  EXPECT_EQ(screen.property("pasteField", "text").toString(), "");
  screen.click("scanCodeHead");  // "Cancel" closes it too
  ASSERT_TRUE(waitFor(screen, [&] { return !shown(screen, "pairingSheet"); }));
}

TEST(SyncPairing, TheKeyStepPairsAsTheNewDeviceAndTheArrivedKeyJoinsTheLibrary) {
  Screen screen("sync.turnOn.keyMissing");
  auto& flow = modelOf<SyncTurnOnModel>(screen);
  QSignalSpy finished(&screen.host().root(), SIGNAL(finished(int, bool)));
  screen.click("scanChoice");
  ASSERT_TRUE(showsText(screen, "showCodeTitle", "Show this code to your other device"));
  EXPECT_EQ(screen.property("codeImage", "text").toString(), SampleSyncService::sampleRequestCode);
  ASSERT_NE(qobject_cast<KeysUI::PairingNewDeviceModel*>(flow.pairing()), nullptr);

  // Back leaves pairing for the key step, and a new pairing makes a new request.
  screen.click("showCodeHead");
  ASSERT_TRUE(waitFor(screen, [&] { return flow.step() == Step::keyNeeded; }));
  EXPECT_EQ(flow.pairing(), nullptr);
  screen.wait(50);
  screen.click("scanChoice");
  ASSERT_TRUE(showsText(screen, "showCodeTitle", "Show this code to your other device"));

  screen.click("nextScanItsCode");
  ASSERT_TRUE(showsText(screen, "scanCodeTitle", "Paste the code from your other device"));
  pasteAndUse(screen, SampleSyncService::sampleAnswerCode);
  ASSERT_TRUE(showsText(screen, "keyArrived", "The key arrived"));
  auto& service = *std::dynamic_pointer_cast<SampleSyncService>(flow.service());
  EXPECT_TRUE(service.joined());
  EXPECT_EQ(finished.count(), 0);  // the flow waits for "Continue"

  screen.click("pairingContinue");
  ASSERT_TRUE(waitFor(screen, [&] { return finished.count() == 1; }));
  EXPECT_EQ(static_cast<Outcome>(finished.front().at(0).toInt()), Outcome::joinedLibrary);
  EXPECT_EQ(flow.pairing(), nullptr);
}

}  // namespace

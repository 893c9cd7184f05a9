#include "KeysUI/QRCodeImage.hpp"
#include "KeysUI/Quick/PairingExistingDeviceModel.hpp"
#include "KeysUI/Quick/PairingNewDeviceModel.hpp"
#include "PairingExchange.hpp"
#include "ScreenRuntime/ManualScreenClock.hpp"
#include "ScreenTest/Screen.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

using namespace tolva;
using KeysUI::CodeScanner;
using KeysUI::PairingExistingDeviceModel;
using KeysUI::PairingNewDeviceModel;
using ScreenTest::Screen;

namespace {

const TolvaCore::Date start = TolvaCore::Date::fromUnixSeconds(1'796'300'000);

bool shown(Screen& screen, const QString& name) { return screen.has(name) && screen.item(name).isVisible(); }

// Runs events until `done` holds (service calls end on a worker first).
template <class Condition>
bool eventually(Screen& screen, Condition done) {
  for (int i = 0; i < 500 && !done(); ++i) screen.wait(10);
  return done();
}

bool showsText(Screen& screen, const QString& name, const QString& text) {
  return eventually(screen, [&] { return shown(screen, name) && screen.text(name) == text; });
}

// Both devices, their screens and one clock: the screen clock counts the
// countdown and the wall clock the service reads moves with it.
struct Devices {
  ScreenRuntime::ManualScreenClock clock;
  std::atomic<double> wallSeconds{start.secondsSinceReferenceDate};
  std::function<TolvaCore::Date()> wallNow = [this] { return TolvaCore::Date{wallSeconds.load()}; };
  KeysUI::Testing::PairingExchange exchange{wallNow};
  std::shared_ptr<KeysUI::Testing::ExchangeDevice> newService =
      std::make_shared<KeysUI::Testing::ExchangeDevice>(exchange);
  std::shared_ptr<KeysUI::Testing::ExchangeDevice> existingService =
      std::make_shared<KeysUI::Testing::ExchangeDevice>(exchange);

  void advance(double seconds) {
    wallSeconds = wallSeconds + seconds;
    clock.advance(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)));
  }
};

// Puts a model of the test's own on the loaded screen.
template <class Model>
Model& use(Screen& screen, Model* model) {
  model->setParent(&screen.host().root());
  screen.host().root().setProperty("model", QVariant::fromValue(static_cast<QObject*>(model)));
  screen.wait(20);
  return *model;
}

PairingNewDeviceModel& newDevice(Screen& screen, Devices& devices, CodeScanner* scanner = nullptr) {
  return use(screen, new PairingNewDeviceModel(devices.newService, scanner));
}

PairingExistingDeviceModel& existingDevice(Screen& screen, Devices& devices, CodeScanner* scanner = nullptr) {
  return use(screen, new PairingExistingDeviceModel(devices.existingService, devices.clock, devices.wallNow, scanner));
}

// Keys go to that device's window.
void activate(Screen& screen) {
  screen.host().window().requestActivate();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&screen.host().window()));
}

// Types `text` into the paste field, then presses "Use".
void pasteAndUse(Screen& screen, const QString& text) {
  activate(screen);
  screen.type("pasteField", text);
  screen.click("useCode");
}

const QString expiredText =
    "That code has run out. On the other device, choose Make a new code, and scan the new one.";
const QString unreadableText =
    "This is not the code this step needs. Scan the code that the other device shows now.";
const QString alreadyUsedText = "This code has been used once already. Start again with a new code on both devices.";

TEST(PairingScreens, BothDevicesPairByCopiedCodesAndTheKeyArrives) {
  Devices devices;
  Screen newScreen("keys.pairing.newDevice");
  Screen existingScreen("keys.pairing.existingDevice");
  auto& fresh = newDevice(newScreen, devices);
  auto& existing = existingDevice(existingScreen, devices);
  QSignalSpy finished(&fresh, &PairingNewDeviceModel::finished);
  QSignalSpy closed(&existing, &PairingExistingDeviceModel::closed);

  // The new device shows its request, with no countdown and no renewal.
  ASSERT_TRUE(showsText(newScreen, "showCodeTitle", "Show this code to your other device"));
  EXPECT_EQ(newScreen.text("showCodeStep"), "Step 1 of 2");
  EXPECT_EQ(newScreen.property("codeImage", "text").toString(), "TOLVA-ASK1.request1");
  EXPECT_FALSE(shown(newScreen, "codeCountdown"));
  EXPECT_FALSE(shown(newScreen, "makeNewCode"));
  EXPECT_EQ(devices.newService->requestCalls, 1);
  newScreen.click("copyCode");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "TOLVA-ASK1.request1");
  EXPECT_EQ(newScreen.property("copyCode", "text").toString(), "Copied. Paste it on the other device.");

  // The existing device reads it and shows an answer that works for two minutes.
  EXPECT_EQ(existingScreen.text("scanCodeTitle"), "Paste the code from the new device");
  pasteAndUse(existingScreen, QGuiApplication::clipboard()->text());
  ASSERT_TRUE(showsText(existingScreen, "showCodeTitle", "Let the new device scan this code"));
  EXPECT_EQ(existing.answerCode(), "TOLVA-KEY1.answer1");
  EXPECT_EQ(existingScreen.text("showCodeStep"), "Step 2 of 2");
  existingScreen.click("copyCode");

  // The new device takes the answer.
  newScreen.click("nextScanItsCode");
  ASSERT_TRUE(showsText(newScreen, "scanCodeTitle", "Paste the code from your other device"));
  EXPECT_EQ(newScreen.text("scanCodeStep"), "Step 2 of 2");
  pasteAndUse(newScreen, QGuiApplication::clipboard()->text());
  ASSERT_TRUE(showsText(newScreen, "keyArrived", "The key arrived"));
  EXPECT_TRUE(devices.exchange.keyArrived());
  EXPECT_FALSE(newScreen.has("pairingBack"));
  newScreen.click("pairingContinue");
  EXPECT_EQ(finished.count(), 1);

  existingScreen.click("pairingDone");
  existingScreen.click("showCodeHead");  // "Cancel" does the same
  EXPECT_EQ(closed.count(), 2);
}

TEST(PairingScreens, AnAnswerCountsDownToItsExpiryAndANewOneReplacesItOnceRunOut) {
  Devices devices;
  Gallery::ShowOptions moving;
  moving.drawsWithoutMotion = false;
  Screen newScreen("keys.pairing.newDevice", moving);
  Screen existingScreen("keys.pairing.existingDevice", moving);
  newDevice(newScreen, devices);
  auto& existing = existingDevice(existingScreen, devices);
  ASSERT_TRUE(eventually(newScreen, [&] { return shown(newScreen, "nextScanItsCode"); }));
  existing.answer("TOLVA-ASK1.request1");
  ASSERT_TRUE(showsText(existingScreen, "codeCountdown", "Works for 2:00 more"));
  const QString first = existing.answerCode();

  // Rounded up to whole seconds, never reading 0:00.
  for (auto [step, text] : std::vector<std::pair<double, QString>>{
           {0.4, "Works for 2:00 more"}, {0.6, "Works for 1:59 more"}, {118.5, "Works for 0:01 more"}}) {
    devices.advance(step);
    EXPECT_TRUE(showsText(existingScreen, "codeCountdown", text)) << text.toStdString();
  }
  EXPECT_FALSE(shown(existingScreen, "codeRunOut"));
  devices.advance(0.5);
  ASSERT_TRUE(eventually(existingScreen, [&] { return shown(existingScreen, "codeRunOut"); }));
  EXPECT_FALSE(shown(existingScreen, "codeCountdown"));

  // The run-out answer is refused on the new device.
  newScreen.click("nextScanItsCode");
  pasteAndUse(newScreen, first);
  EXPECT_TRUE(showsText(newScreen, "scanCodeProblem", expiredText));
  EXPECT_FALSE(shown(newScreen, "startAgainWithNewCode"));

  // A new code for the same request counts down afresh and is taken.
  existingScreen.click("makeNewCode");
  ASSERT_TRUE(showsText(existingScreen, "codeCountdown", "Works for 2:00 more"));
  EXPECT_NE(existing.answerCode(), first);
  EXPECT_EQ(devices.existingService->answered, (std::vector<std::string>{"TOLVA-ASK1.request1", "TOLVA-ASK1.request1"}));
  newScreen.host().root().property("model").value<PairingNewDeviceModel*>()->setTypedCode({});
  pasteAndUse(newScreen, existing.answerCode());
  EXPECT_TRUE(showsText(newScreen, "keyArrived", "The key arrived"));
}

TEST(PairingScreens, AStillDrawingReadsOneFortyTwoEvenPastTheExpiry) {
  Devices devices;
  Screen screen("keys.pairing.existingDevice");  // drawn without motion
  auto& existing = existingDevice(screen, devices);
  existing.answer("TOLVA-ASK1.x");
  ASSERT_TRUE(showsText(screen, "codeCountdown", "Works for 1:42 more"));
  devices.advance(600);
  screen.wait(20);
  EXPECT_EQ(screen.text("codeCountdown"), "Works for 1:42 more");
  EXPECT_FALSE(shown(screen, "codeRunOut"));
}

TEST(PairingScreens, WrongCodesAreWordedAndThePastedTextGoesOnUntrimmed) {
  Devices devices;
  Screen newScreen("keys.pairing.newDevice");
  Screen existingScreen("keys.pairing.existingDevice");
  auto& fresh = newDevice(newScreen, devices);
  auto& existing = existingDevice(existingScreen, devices);

  // The existing device stays on its scan step after a wrong code.
  pasteAndUse(existingScreen, "hello");
  ASSERT_TRUE(showsText(existingScreen, "scanCodeProblem", unreadableText));
  EXPECT_EQ(existingScreen.text("scanCodeTitle"), "Paste the code from the new device");

  ASSERT_TRUE(eventually(newScreen, [&] { return shown(newScreen, "nextScanItsCode"); }));
  newScreen.click("nextScanItsCode");
  // Only white space keeps "Use" off; Return still asks the model.
  fresh.setTypedCode("   ");
  newScreen.wait(10);
  EXPECT_FALSE(newScreen.property("useCode", "enabled").toBool());
  activate(newScreen);
  newScreen.item("pasteField").forceActiveFocus();
  QTest::keyClick(&newScreen.host().window(), Qt::Key_Return);
  ASSERT_TRUE(showsText(newScreen, "scanCodeProblem", unreadableText));
  EXPECT_EQ(devices.newService->accepted, std::vector<std::string>{"   "});

  // A code from another request.
  existing.answer("TOLVA-ASK1.other");
  ASSERT_TRUE(eventually(existingScreen, [&] { return existing.step() == PairingExistingDeviceModel::Step::showAnswer; }));
  fresh.setTypedCode(existing.answerCode());
  newScreen.click("useCode");
  EXPECT_TRUE(showsText(newScreen, "scanCodeProblem",
                        "That code was made for another request. Scan the code that the other device shows now."));

  // Back and on again forgets the failure.
  newScreen.click("scanCodeHead");
  ASSERT_TRUE(eventually(newScreen, [&] { return shown(newScreen, "nextScanItsCode"); }));
  EXPECT_EQ(newScreen.property("codeImage", "text").toString(), "TOLVA-ASK1.request1");
  newScreen.click("nextScanItsCode");
  ASSERT_TRUE(eventually(newScreen, [&] { return shown(newScreen, "pasteField"); }));
  EXPECT_FALSE(shown(newScreen, "scanCodeProblem"));

  // A right code pasted with white space around it is handed on as pasted.
  const auto other = std::make_shared<KeysUI::Testing::ExchangeDevice>(devices.exchange);
  const std::string answer = other->answerPairingRequest("TOLVA-ASK1.request1").code;
  const QString pasted = "  " + QString::fromStdString(answer) + "\n";
  fresh.setTypedCode(pasted);
  newScreen.wait(10);
  EXPECT_TRUE(newScreen.property("useCode", "enabled").toBool());
  newScreen.click("useCode");
  ASSERT_TRUE(eventually(newScreen, [&] { return shown(newScreen, "keyArrived"); }));
  EXPECT_EQ(devices.newService->accepted.back(), pasted.toStdString());
}

TEST(PairingScreens, ASpentRequestOffersANewOneAndAFailedRequestOffersTryAgain) {
  Devices devices;
  devices.exchange.failNextRequest(SyncUI::SyncFailure::noConnection);
  Screen screen("keys.pairing.newDevice");
  auto& fresh = newDevice(screen, devices);

  ASSERT_TRUE(showsText(screen, "pairingProblem", "There is no network connection. Try again when there is one."));
  EXPECT_FALSE(shown(screen, "makingCode"));
  screen.click("tryAgain");
  ASSERT_TRUE(showsText(screen, "showCodeTitle", "Show this code to your other device"));
  EXPECT_EQ(devices.newService->requestCalls, 2);

  // The key came once; the same answer again finds the request spent.
  const std::string answer = devices.existingService->answerPairingRequest("TOLVA-ASK1.request1").code;
  devices.exchange.accept(answer);
  screen.click("nextScanItsCode");
  fresh.setTypedCode(QString::fromStdString(answer));
  screen.click("useCode");
  ASSERT_TRUE(showsText(screen, "scanCodeProblem", alreadyUsedText));
  ASSERT_TRUE(shown(screen, "startAgainWithNewCode"));
  screen.click("startAgainWithNewCode");
  ASSERT_TRUE(eventually(screen, [&] { return shown(screen, "codeImage"); }));
  EXPECT_EQ(screen.property("codeImage", "text").toString(), "TOLVA-ASK1.request2");
  EXPECT_TRUE(fresh.typedCode().isEmpty());
}

TEST(PairingScreens, WithoutAScannerOnlyPastingIsOfferedAndWithoutACameraAPictureIsRead) {
  Devices devices;
  Screen pasteOnly("keys.pairing.existingDevice");
  existingDevice(pasteOnly, devices);
  EXPECT_EQ(pasteOnly.text("pasteLabel"), "The code's text");
  EXPECT_TRUE(pasteOnly.text("scanCodeInstructions").startsWith("On the new device, open Tolva, turn on iCloud sync"));
  EXPECT_TRUE(pasteOnly.text("scanCodeInstructions").endsWith("paste it here."));
  EXPECT_FALSE(shown(pasteOnly, "choosePicture"));
  EXPECT_FALSE(pasteOnly.has("codeCamera"));

  QTemporaryDir dir;
  const QString withCode = dir.filePath("code.png");
  const QString withoutCode = dir.filePath("blank.png");
  ASSERT_TRUE(KeysUI::qrCodeCard("TOLVA-ASK1.picture", 300).save(withCode));
  QImage blank(200, 200, QImage::Format_RGB32);
  blank.fill(Qt::white);
  ASSERT_TRUE(blank.save(withoutCode));

  Screen screen("keys.pairing.existingDevice.pictures");
  auto* scanner = new CodeScanner(CodeScanner::Source::picturesOnly, &screen.host().root());
  auto& existing = existingDevice(screen, devices, scanner);
  EXPECT_EQ(screen.text("scanCodeTitle"), "Paste the code from the new device");
  EXPECT_TRUE(shown(screen, "choosePicture"));
  scanner->readPicture(QUrl::fromLocalFile(withoutCode));
  EXPECT_TRUE(eventually(screen, [&] { return shown(screen, "pictureHadNoCode"); }));
  scanner->readPicture(QUrl::fromLocalFile(withCode));
  ASSERT_TRUE(eventually(screen, [&] { return existing.step() == PairingExistingDeviceModel::Step::showAnswer; }));
  EXPECT_EQ(devices.existingService->answered, std::vector<std::string>{"TOLVA-ASK1.picture"});
}

}  // namespace

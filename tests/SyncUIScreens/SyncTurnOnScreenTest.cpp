#include "SyncScreenSupport.hpp"
#include "SyncUI/Quick/SyncTurnOnModel.hpp"
#include "SyncUI/SampleSyncService.hpp"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>

using namespace tolva;
using namespace tolva::SyncUI;
using namespace tolva::SyncUI::Testing;
using ScreenTest::Screen;
using Step = SyncTurnOnModel::Step;
using Outcome = SyncTurnOnModel::Outcome;

namespace {

SampleSyncService& serviceOf(Screen& screen) {
  return *std::dynamic_pointer_cast<SampleSyncService>(modelOf<SyncTurnOnModel>(screen).service());
}

bool reaches(Screen& screen, Step step) {
  return waitFor(screen, [&] { return modelOf<SyncTurnOnModel>(screen).step() == step; });
}

// The one finish the flow reported: its outcome and whether the key was saved.
std::pair<Outcome, bool> reported(QSignalSpy& finished) {
  EXPECT_EQ(finished.count(), 1);
  if (finished.isEmpty()) return {Outcome::notNow, false};
  return {static_cast<Outcome>(finished.front().at(0).toInt()), finished.front().at(1).toBool()};
}

TEST(SyncTurnOnScreen, ANewLibraryThroughWhatToSyncAndItsRecoveryKey) {
  Screen screen("sync.turnOn");
  QSignalSpy finished(&screen.host().root(), SIGNAL(finished(int, bool)));
  EXPECT_EQ(screen.text("offerBarNote"), "Until you turn this on, nothing you record leaves this computer.");
  EXPECT_FALSE(shown(screen, "patientFilesNote"));
  screen.click("turnOnButton");
  ASSERT_TRUE(reaches(screen, Step::whatToSync));
  screen.wait(50);
  EXPECT_EQ(screen.property("contentRecordings", "detail").toString(),
            "A full backup. About 3.1 GB of your iCloud storage for what is on this computer now.");
  EXPECT_EQ(screen.property("contentTranscripts", "detail").toString(),
            "About 4 MB. The sound stays on the device that recorded it and is not backed up.");
  ASSERT_TRUE(shown(screen, "mobileDataSwitch"));
  screen.click("mobileDataSwitch");
  EXPECT_EQ(screen.text("mobileDataDetail"),
            "On: sound also goes over mobile data, but not in Low Data Mode. Transcripts always sync.");
  screen.click("contentTranscripts");
  EXPECT_FALSE(shown(screen, "mobileDataSwitch"));
  screen.click("contentRecordings");
  ASSERT_TRUE(shown(screen, "mobileDataSwitch"));
  EXPECT_TRUE(screen.property("mobileDataSwitch", "checked").toBool());  // its earlier value

  screen.click("continueButton");
  ASSERT_TRUE(reaches(screen, Step::recoveryKey));
  screen.wait(50);
  EXPECT_EQ(screen.text("recoveryKeyRows"), "K7PQ-M2XD-9RTH-4WNB\nC8FJ-V3LS-Y6GE-ZA5U");
  EXPECT_EQ(serviceOf(screen).startedWith(),
            (SyncChoices{SyncContent::recordingsAndTranscripts, true, SoundFromOtherDevices::whenPlayed}));
  EXPECT_FALSE(screen.property("recoveryKeyStart", "enabled").toBool());
  screen.click("recoveryKeySaved");
  ASSERT_TRUE(screen.property("recoveryKeyStart", "enabled").toBool());
  screen.click("recoveryKeyStart");
  ASSERT_TRUE(waitFor(screen, [&] { return finished.count() == 1; }));
  EXPECT_EQ(reported(finished), std::pair(Outcome::startedLibrary, true));
  EXPECT_EQ(serviceOf(screen).recoveryKeySaved(), true);
  EXPECT_TRUE(shown(screen, "turnOnButton"));  // the finished flow shows the offer
}

TEST(SyncTurnOnScreen, SkippingTheKeyAndComingBackFromIt) {
  Screen screen("sync.turnOn");
  QSignalSpy finished(&screen.host().root(), SIGNAL(finished(int, bool)));
  screen.click("turnOnButton");
  ASSERT_TRUE(reaches(screen, Step::whatToSync));
  screen.wait(50);
  screen.click("continueButton");
  ASSERT_TRUE(reaches(screen, Step::recoveryKey));
  screen.wait(50);
  screen.click("recoveryKeyBack");
  ASSERT_TRUE(reaches(screen, Step::whatToSync));
  screen.wait(50);
  screen.click("continueButton");
  ASSERT_TRUE(reaches(screen, Step::recoveryKey));
  screen.wait(50);
  screen.click("recoveryKeySkip");
  ASSERT_TRUE(waitFor(screen, [&] { return finished.count() == 1; }));
  EXPECT_EQ(reported(finished), std::pair(Outcome::startedLibrary, false));
}

TEST(SyncTurnOnScreen, NotNowEndsTheFlow) {
  Screen screen("sync.turnOn");
  QSignalSpy finished(&screen.host().root(), SIGNAL(finished(int, bool)));
  screen.click("notNowButton");
  EXPECT_EQ(reported(finished).first, Outcome::notNow);
}

TEST(SyncTurnOnScreen, ALibraryWhoseKeyIsHereIsBroughtHere) {
  Screen screen("sync.turnOn.libraryFound");
  QSignalSpy finished(&screen.host().root(), SIGNAL(finished(int, bool)));
  screen.click("turnOnButton");
  ASSERT_TRUE(reaches(screen, Step::libraryFound));
  screen.wait(50);
  EXPECT_EQ(screen.text("librarySize"), "23 in 3 folders");
  EXPECT_EQ(screen.text("lastChange"), "Nov 9 4:00\u202fPM, MacBook Pro");
  EXPECT_EQ(screen.text("keyFound"), "Found on this computer");
  EXPECT_EQ(screen.text("bringLibraryText"),
            "This Apple Account already syncs Tolva from another device. Bring the library to this computer?");
  screen.click("bringLibraryButton");
  ASSERT_TRUE(waitFor(screen, [&] { return finished.count() == 1; }));
  EXPECT_EQ(reported(finished).first, Outcome::joinedLibrary);
  EXPECT_TRUE(serviceOf(screen).joined());
}

TEST(SyncTurnOnScreen, TheKeyStepsCheckAgainAndTypeTheRecoveryKey) {
  Screen screen("sync.turnOn.keyNeeded");
  QSignalSpy finished(&screen.host().root(), SIGNAL(finished(int, bool)));
  screen.click("turnOnButton");
  ASSERT_TRUE(reaches(screen, Step::keyNeeded));
  screen.wait(50);
  EXPECT_EQ(screen.text("needsKeyTitle"), "This computer needs your key");
  EXPECT_FALSE(shown(screen, "keyNotArrived"));
  screen.click("checkAgainChoice");
  ASSERT_TRUE(waitFor(screen, [&] { return shown(screen, "keyNotArrived"); }));

  screen.click("typeKeyChoice");
  ASSERT_TRUE(reaches(screen, Step::typeRecoveryKey));
  screen.wait(50);
  EXPECT_FALSE(screen.property("useKeyButton", "enabled").toBool());
  EXPECT_EQ(screen.text("recoveryKeyCount"), "0 of 32");
  screen.type("recoveryKeyField", "o");
  EXPECT_EQ(screen.text("keyProblem"),
            "Character 1, “O”, is not in any recovery key. Keys have no 0, 1, I or O; check that character against "
            "the key you saved.");

  auto& field = screen.item("recoveryKeyField");
  field.setProperty("text", "k7pq m2xd 9rth 4wnb c8");
  EXPECT_EQ(screen.property("recoveryKeyField", "text").toString(), "K7PQ-M2XD-9RTH-4WNB-C8");
  EXPECT_EQ(screen.text("recoveryKeyCount"), "18 of 32");
  EXPECT_FALSE(shown(screen, "keyProblem"));
  screen.click("useKeyButton");
  EXPECT_EQ(screen.text("keyProblem"), "A recovery key has 32 letters and digits, and this has 18.");
  screen.type("recoveryKeyField", "f");
  EXPECT_FALSE(shown(screen, "keyProblem"));

  field.setProperty("text", "ABCD-EFGH-JKLM-NPQR-STUV-WXYZ-2345-6789");
  screen.click("useKeyButton");
  ASSERT_TRUE(waitFor(screen, [&] { return shown(screen, "keyProblem"); }));
  EXPECT_EQ(screen.text("keyProblem"),
            "This is a recovery key, but not the key of the library in iCloud. Check that it is the latest one you "
            "saved.");

  field.setProperty("text", SampleSyncService::sampleRecoveryKey);
  EXPECT_FALSE(shown(screen, "keyProblem"));
  screen.click("useKeyButton");
  ASSERT_TRUE(waitFor(screen, [&] { return finished.count() == 1; }));
  EXPECT_EQ(reported(finished).first, Outcome::joinedLibrary);
}

TEST(SyncTurnOnScreen, WithoutTheKeyTheDeviceCanGoOnWithoutSync) {
  Screen screen("sync.turnOn.keyMissing");
  QSignalSpy finished(&screen.host().root(), SIGNAL(finished(int, bool)));
  ASSERT_TRUE(shown(screen, "useWithoutSyncButton"));
  EXPECT_EQ(screen.text("useWithoutSyncButton"), "Use this computer without sync");
  screen.click("scanChoice");
  ASSERT_TRUE(reaches(screen, Step::pairing));
  ASSERT_TRUE(waitFor(screen, [&] { return shown(screen, "showCodeHead"); }));
  screen.click("showCodeHead");
  ASSERT_TRUE(reaches(screen, Step::keyNeeded));
  screen.wait(50);
  screen.click("useWithoutSyncButton");
  EXPECT_EQ(reported(finished).first, Outcome::withoutSync);
}

TEST(SyncTurnOnScreen, APhoneWordsEveryStepForItself) {
  Screen screen("sync.turnOn.iPhone");
  EXPECT_EQ(screen.text("offerBarNote"), "Until you turn this on, nothing you record leaves this iPhone.");
  ASSERT_TRUE(shown(screen, "patientFilesNote"));
  EXPECT_EQ(screen.property("patientFilesNote", "text").toString(),
            "Patient files sync too. Like everything else, they are encrypted on this device before they are "
            "stored in your iCloud.");
  screen.click("turnOnButton");
  ASSERT_TRUE(reaches(screen, Step::libraryFound));
  screen.wait(50);
  EXPECT_EQ(screen.text("keyFound"), "Found on this iPhone");
  EXPECT_EQ(screen.text("startEmptyButton"), "Start empty on this iPhone, without sync");
}

TEST(SyncTurnOnScreen, AFailedSearchStaysOnTheOffer) {
  Screen screen("sync.turnOn");
  serviceOf(screen).failNextCall(SyncFailure::noConnection);
  screen.click("turnOnButton");
  ASSERT_TRUE(waitFor(screen, [&] { return shown(screen, "stepFailure"); }));
  EXPECT_EQ(screen.text("stepFailure"), "There is no network connection. Try again when there is one.");
  EXPECT_EQ(modelOf<SyncTurnOnModel>(screen).step(), Step::offer);
}

}  // namespace

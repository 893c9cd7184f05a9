#include "DeviceCapacity/DeviceProbe.hpp"
#include "LanguagesUI/Screens/LanguagesSample.hpp"
#include "LanguagesUI/TranscribingDevices.hpp"
#include "Platform/SystemFacts/SystemFacts.hpp"
#include "ScreenTest/Screen.hpp"

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>

using namespace tolva;
using namespace tolva::LanguagesUI;
using ScreenTest::Screen;

namespace {

bool visible(Screen& screen, const QString& name) { return screen.item(name).isVisible(); }

// This computer at the speed the samples give it.
DeviceCapacity::DeviceAssessment thisComputer(std::optional<double> minutesPerHour) {
  const Platform::LinuxSystemFacts system;
  return DeviceCapacity::DeviceAssessment::of(DeviceCapacity::DeviceProbe::facts(system, minutesPerHour));
}

bool isTooSlow(const DeviceCapacity::DeviceAssessment& assessment) {
  return assessment.blocker &&
         std::holds_alternative<DeviceCapacity::TranscriptionBlocker::TooSlow>(assessment.blocker->reason);
}

const QColor cautionText(122, 66, 0);

}  // namespace

TEST(DeviceNotSupportedScreen, TellsEachBlockerWithTheDevicesFigures) {
  struct Case {
    const char* screen;
    QString reason;
    QString continueTitle;
  };
  const auto slow = thisComputer(74);
  const auto gigabytes = QString::number(slow.facts.gigabytes());
  const auto tooSlowReason =
      isTooSlow(slow) ? QString("Tolva measured this computer: an hour of recording would take about 75 minutes to "
                                "transcribe here, longer than the recording itself.")
                      : "Turning speech into text on the device needs more memory than this computer has. Tolva "
                        "checked: " + gigabytes + " GB here, and the speech model needs a device with at least 6 GB.";
  for (const auto& c : {
           Case{"languages.deviceNotSupported.memory",
                "Turning speech into text on the device needs more memory than this computer has. Tolva checked: 4 GB "
                "here, and the speech model needs a device with at least 6 GB.",
                "Continue with iCloud sync"},
           Case{"languages.deviceNotSupported.noNeuralEngine",
                "Turning speech into text on the device needs a Neural Engine, the part of the chip that runs speech "
                "models, and this computer does not have one.",
                "Continue"},
           Case{"languages.deviceNotSupported.tooSlow", tooSlowReason, "Continue with iCloud sync"},
       }) {
    Screen screen(c.screen);
    EXPECT_EQ(screen.text("headline"), "This computer can read and record, but not transcribe") << c.screen;
    EXPECT_EQ(screen.text("reason"), c.reason) << c.screen;
    EXPECT_EQ(screen.text("continue"), c.continueTitle) << c.screen;
    EXPECT_EQ(screen.property("capability_2", "text").toString(), "Transcribe on this computer");
    EXPECT_FALSE(screen.property("capability_2", "available").toBool());
    const bool recheck = QString(c.screen).endsWith("tooSlow") && isTooSlow(slow);
    EXPECT_EQ(visible(screen, "recheckCard"), recheck) << c.screen;
  }
}

TEST(DeviceNotSupportedScreen, TheSpeedRecheckRowRunsOnceAndShowsTheOutcome) {
  if (!isTooSlow(thisComputer(74))) GTEST_SKIP() << "this computer has too little memory for the speed to matter";
  Screen screen("languages.deviceNotSupported.tooSlow");
  auto& recheck = *qobject_cast<SampleSpeedRecheck*>(screen.sample());
  EXPECT_EQ(screen.text("speed-recheck-note"), "The speed can be measured again, for example after a system update.");
  EXPECT_FALSE(visible(screen, "speed-recheck-spinner"));

  screen.click("speed-recheck");
  screen.wait(20);
  EXPECT_EQ(recheck.runs(), 1);
  EXPECT_EQ(screen.text("speed-recheck-note"), "Measuring the speed. This can take a few minutes.");
  EXPECT_TRUE(visible(screen, "speed-recheck-spinner"));
  EXPECT_FALSE(screen.property("speed-recheck", "enabled").toBool());
  screen.click("speed-recheck");
  screen.wait(20);
  EXPECT_EQ(recheck.runs(), 1);

  recheck.finish(SpeedRecheckState::stillTooSlow);
  screen.wait(20);
  EXPECT_EQ(screen.text("speed-recheck-note"),
            "Measured again: transcribing here is still slower than the recording itself.");
  EXPECT_EQ(screen.property("speed-recheck-note", "color").value<QColor>(), cautionText);
  EXPECT_TRUE(screen.property("speed-recheck", "enabled").toBool());
  recheck.finish(SpeedRecheckState::failed);
  screen.wait(20);
  EXPECT_EQ(screen.text("speed-recheck-note"), "The speed could not be measured. Try again in a moment.");
  screen.click("speed-recheck");
  screen.wait(20);
  EXPECT_EQ(recheck.runs(), 2);
}

TEST(TranscribingDevicesScreen, ShowsThisComputersStandingAndTheOtherDevices) {
  Screen screen("languages.transcribingDevices");
  const auto assessment = thisComputer(std::nullopt);
  const auto standing = screen.item("this-device-standing").property("detail").toString();
  EXPECT_EQ(standing.toStdString(), standingText(assessment));
  EXPECT_TRUE(standing.startsWith(QString::number(assessment.facts.gigabytes()) + " GB of memory"));
  EXPECT_EQ(screen.item("this-device-standing").property("title").toString().toStdString(), tierText(assessment.tier));
  EXPECT_TRUE(visible(screen, "done"));
  EXPECT_EQ(screen.item("otherDevice_0").property("title").toString(), "Dana's iPhone");
  EXPECT_EQ(screen.item("otherDevice_0").property("detail").toString(), "Reads and records only");
  EXPECT_EQ(screen.item("otherDevice_1").property("title").toString(), "Office Mac mini");
  EXPECT_FALSE(screen.has("otherDevice_2"));  // this computer is not among them
  EXPECT_FALSE(screen.has("speed-recheck"));
  EXPECT_EQ(screen.text("requirement_0"), "At least 6 GB of memory");

  Screen slow("languages.transcribingDevices.tooSlow");
  EXPECT_EQ(slow.has("speed-recheck"), isTooSlow(thisComputer(74)));
}

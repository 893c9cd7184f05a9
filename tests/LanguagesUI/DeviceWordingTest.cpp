#include "DeviceCapacity/DeviceProbe.hpp"
#include "LanguagesUI/DeviceNotSupportedWording.hpp"
#include "LanguagesUI/Quick/DeviceNotSupportedModel.hpp"
#include "LanguagesUI/Quick/TranscribingDevicesModel.hpp"
#include "LanguagesUI/SpeedRecheck.hpp"
#include "LanguagesUI/TranscribingDevices.hpp"
#include "Platform/SystemFacts/SystemFacts.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolva;
using namespace tolva::LanguagesUI;
using DeviceCapacity::DeviceAssessment;
using DeviceCapacity::DeviceFacts;
using DeviceCapacity::DeviceKind;
using DeviceCapacity::DeviceTier;

namespace {

constexpr std::uint64_t gib = 1ull << 30;

DeviceAssessment assess(DeviceKind kind, double gigabytes, bool engine, std::optional<double> minutes) {
  return DeviceAssessment::of(DeviceFacts{kind, static_cast<std::uint64_t>(gigabytes * gib), engine, minutes});
}

}  // namespace

TEST(DeviceNotSupportedWording, ExistsOnlyForABlockedDevice) {
  EXPECT_EQ(DeviceNotSupportedWording::of(assess(DeviceKind::mac, 16, true, 40), false, true), std::nullopt);
  EXPECT_EQ(DeviceNotSupportedWording::of(assess(DeviceKind::mac, 16, true, std::nullopt), false, true), std::nullopt);
  EXPECT_NE(DeviceNotSupportedWording::of(assess(DeviceKind::mac, 16, true, 61), false, true), std::nullopt);
}

TEST(DeviceNotSupportedWording, ReasonNamesTheDevicesFigures) {
  struct Case {
    DeviceAssessment assessment;
    const char* headline;
    const char* reason;
  };
  for (const auto& c : {
           Case{assess(DeviceKind::iPad, 3, true, std::nullopt), "This iPad can read and record, but not transcribe",
                "Turning speech into text on the device needs more memory than this iPad has. Tolva checked: 3 GB "
                "here, and the speech model needs a device with at least 6 GB."},
           Case{assess(DeviceKind::iPhone, 8, true, 74), "This iPhone can read and record, but not transcribe",
                "Tolva measured this iPhone: an hour of recording would take about 75 minutes to transcribe here, "
                "longer than the recording itself."},
           Case{assess(DeviceKind::mac, 16, false, std::nullopt), "This computer can read and record, but not transcribe",
                "Turning speech into text on the device needs a Neural Engine, the part of the chip that runs speech "
                "models, and this computer does not have one."},
           Case{assess(DeviceKind::mac, 5.02, true, std::nullopt), "This computer can read and record, but not transcribe",
                "Turning speech into text on the device needs more memory than this computer has. Tolva checked: 5 GB "
                "here, and the speech model needs a device with at least 6 GB."},
       }) {
    const auto wording = DeviceNotSupportedWording::of(c.assessment, false, true);
    ASSERT_TRUE(wording);
    EXPECT_EQ(wording->headline(), c.headline);
    EXPECT_EQ(wording->reason(), c.reason);
  }
  const auto computer = DeviceNotSupportedWording::of(assess(DeviceKind::mac, 16, false, std::nullopt), false, true);
  EXPECT_EQ(computer->transcribeHereLine(), "Transcribe on this computer");
  EXPECT_EQ(computer->syncParagraph(), "Both need iCloud sync, which is how recordings and transcripts move between "
                                       "your devices. Without sync, this computer records sound only.");
}

TEST(DeviceNotSupportedWording, ContinueOffersSyncOnlyWhenOffAndOffered) {
  const auto blocked = assess(DeviceKind::mac, 4, true, std::nullopt);
  struct Case {
    bool syncOn;
    bool offers;
    const char* title;
  };
  for (const auto& c : {Case{true, true, "Continue"}, Case{true, false, "Continue"}, Case{false, false, "Continue"},
                        Case{false, true, "Continue with iCloud sync"}}) {
    EXPECT_EQ(DeviceNotSupportedWording::of(blocked, c.syncOn, c.offers)->continueTitle(), c.title);
  }
  EXPECT_NE(DeviceNotSupportedWording::of(blocked, false, true), DeviceNotSupportedWording::of(blocked, false, false));
  EXPECT_EQ(DeviceNotSupportedWording::of(blocked, true, false)->syncParagraph(),
            "iCloud sync is on, so recordings made on this computer are transcribed by a device of yours that can "
            "transcribe.");
}

TEST(DeviceNotSupportedWording, ThisComputersMemoryIsTheOneTheSystemReports) {
  const Platform::LinuxSystemFacts system;
  const auto facts = DeviceCapacity::DeviceProbe::facts(system, 200);
  const auto wording = DeviceNotSupportedWording::of(DeviceAssessment::of(facts), false, false);
  ASSERT_TRUE(wording);  // 200 minutes an hour is too slow, whatever the memory
  const auto gigabytes = std::llround(std::ceil(static_cast<double>(system.physicalMemoryBytes()) / gib - 0.05));
  if (gigabytes <= 5)
    EXPECT_NE(wording->reason().find("checked: " + std::to_string(gigabytes) + " GB here"), std::string::npos);
  else
    EXPECT_NE(wording->reason().find("about 200 minutes"), std::string::npos);
  EXPECT_NE(standingText(DeviceAssessment::of(facts)).find(std::to_string(gigabytes) + " GB of memory"),
            std::string::npos);
}

TEST(DeviceNotSupportedModel, KeepsTheRecheckOnlyForATooSlowDeviceAndCallsItsHost) {
  int continued = 0;
  int shown = 0;
  const SpeedRecheckOffer offer{SpeedRecheckState::idle, [] {}};
  const DeviceNotSupportedModel::Callbacks callbacks{[&] { ++continued; }, [&] { ++shown; }};
  EXPECT_EQ(DeviceNotSupportedModel::make(assess(DeviceKind::mac, 16, true, 30), false, true, offer, callbacks), nullptr);
  for (const auto& [assessment, keeps] : {std::pair{assess(DeviceKind::mac, 4, true, 90), false},
                                          std::pair{assess(DeviceKind::mac, 16, false, 90), false},
                                          std::pair{assess(DeviceKind::mac, 16, true, 90), true}}) {
    std::unique_ptr<DeviceNotSupportedModel> model(
        DeviceNotSupportedModel::make(assessment, false, true, offer, callbacks));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->recheck() != nullptr, keeps);
    model->continueOn();
    model->showWhichDevices();
  }
  EXPECT_EQ(continued, 3);
  EXPECT_EQ(shown, 3);
}

TEST(SpeedRecheck, NotesAndCautionPerState) {
  struct Case {
    SpeedRecheckState state;
    const char* note;
    bool caution;
  };
  for (const auto& c : {
           Case{SpeedRecheckState::idle, "The speed can be measured again, for example after a system update.", false},
           Case{SpeedRecheckState::running, "Measuring the speed. This can take a few minutes.", false},
           Case{SpeedRecheckState::stillTooSlow,
                "Measured again: transcribing here is still slower than the recording itself.", true},
           Case{SpeedRecheckState::failed, "The speed could not be measured. Try again in a moment.", true},
       }) {
    EXPECT_EQ(speedRecheckNote(c.state), c.note);
    EXPECT_EQ(isCaution(c.state), c.caution);
  }
}

TEST(SpeedRecheckModel, RunsOncePerPressWhileNotRunning) {
  int runs = 0;
  SpeedRecheckModel model({SpeedRecheckState::failed, [&] { ++runs; }});
  model.checkAgain();
  EXPECT_EQ(runs, 1);
  model.setOffer({SpeedRecheckState::running, [&] { ++runs; }});
  model.checkAgain();
  EXPECT_EQ(runs, 1);
  model.setOffer({SpeedRecheckState::stillTooSlow, [&] { ++runs; }});
  model.checkAgain();
  EXPECT_EQ(runs, 2);
}

TEST(TranscribingDevices, StandingPerBlockerWithRealFigures) {
  struct Case {
    DeviceAssessment assessment;
    const char* tier;
    const char* standing;
  };
  for (const auto& c : {
           Case{assess(DeviceKind::mac, 8, true, std::nullopt), "Transcribes",
                "8 GB of memory and a Neural Engine. Its speed is measured with the first transcript."},
           Case{assess(DeviceKind::mac, 15.96, true, 12), "Transcribes",
                "16 GB of memory. An hour of recording takes about 10 minutes here."},
           Case{assess(DeviceKind::mac, 16, true, 45), "Transcribes slowly",
                "16 GB of memory. An hour of recording takes about 45 minutes here."},
           Case{assess(DeviceKind::mac, 16, true, 73), "Reads and records only",
                "16 GB of memory. An hour of recording would take about 75 minutes here."},
           Case{assess(DeviceKind::mac, 4, true, 73), "Reads and records only",
                "4 GB of memory, which is not enough for the speech model."},
           Case{assess(DeviceKind::mac, 32, false, 10), "Reads and records only", "32 GB of memory, and no Neural Engine."},
       }) {
    EXPECT_EQ(tierText(c.assessment.tier), c.tier);
    EXPECT_EQ(standingText(c.assessment), c.standing);
  }
  EXPECT_EQ(thisDeviceText(DeviceKind::mac), "this computer");
  EXPECT_EQ(transcribingRequirements().front(), "At least 6 GB of memory");
}

TEST(TranscribingDevicesModel, ListsOtherDevicesInOrderAndTheRecheckOnlyWhenTooSlow) {
  const std::vector<TranscribingDevice> devices{{"a", "Desk", false, DeviceTier::transcribes},
                                                {"b", "Here", true, DeviceTier::readsAndRecordsOnly},
                                                {"c", "Phone", false, DeviceTier::readsAndRecordsOnly},
                                                {"d", "Tablet", false, DeviceTier::transcribesSlowly}};
  const SpeedRecheckOffer offer{SpeedRecheckState::idle, [] {}};
  TranscribingDevicesModel slow(assess(DeviceKind::mac, 16, true, 75), devices, offer, {});
  const auto others = slow.otherDevices();
  ASSERT_EQ(others.size(), 3);
  EXPECT_EQ(others[0].toMap()["name"], "Desk");
  EXPECT_EQ(others[1].toMap()["tier"], "Reads and records only");
  EXPECT_TRUE(others[1].toMap()["isCaution"].toBool());
  EXPECT_FALSE(others[2].toMap()["isCaution"].toBool());
  EXPECT_TRUE(slow.recheck());
  EXPECT_TRUE(slow.standingIsCaution());
  EXPECT_FALSE(slow.showsDone());

  TranscribingDevicesModel fine(assess(DeviceKind::mac, 16, true, 45), {devices[1]}, offer, [] {});
  EXPECT_FALSE(fine.recheck());
  EXPECT_FALSE(fine.standingIsCaution());
  EXPECT_TRUE(fine.otherDevices().isEmpty());
  EXPECT_TRUE(fine.showsDone());
  TranscribingDevicesModel memory(assess(DeviceKind::mac, 4, true, 75), {}, offer, {});
  EXPECT_FALSE(memory.recheck());
}

#include "SoundTransfer/UploadGate.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "TolvaCore/ManualClock.hpp"

using tolva::Platform::NetworkCondition;
using tolva::SoundTransfer::SoundActivity;
using tolva::SoundTransfer::UploadGate;
using tolva::TolvaCore::Date;
using tolva::TolvaCore::ManualClock;
using Hold = std::optional<SoundActivity>;

namespace {

const NetworkCondition lowData{true, false, true};
const NetworkCondition meteredLowData{true, true, true};

void advanceSeconds(ManualClock& clock, int seconds) { clock.advance(std::chrono::seconds(seconds)); }

}  // namespace

TEST(UploadGateTest, TheFirstHoldInOrderWins) {
  struct Case {
    const char* name;
    bool paused, storageFull;
    NetworkCondition network;
    bool allowsMobileData;
    Hold expected;
  } cases[] = {
      {"nothing holds", false, false, NetworkCondition::wifi, false, std::nullopt},
      {"mobile data allowed", false, false, NetworkCondition::mobile, true, std::nullopt},
      {"paused before a refused mobile network", true, false, NetworkCondition::mobile, false, SoundActivity::paused},
      {"paused before offline", true, true, NetworkCondition::offline, false, SoundActivity::paused},
      {"offline before storage full", false, true, NetworkCondition::offline, true, SoundActivity::offline},
      {"low data even with mobile data allowed", false, false, lowData, true, SoundActivity::lowDataMode},
      {"low data before waiting for Wi-Fi", false, false, meteredLowData, false, SoundActivity::lowDataMode},
      {"waiting for Wi-Fi before storage full", false, true, NetworkCondition::mobile, false,
       SoundActivity::waitingForWiFi},
      {"storage full last", false, true, NetworkCondition::wifi, false, SoundActivity::storageFull},
  };
  for (const auto& c : cases) {
    ManualClock clock(Date{1000});
    UploadGate gate(clock);
    if (c.paused) gate.pause();
    if (c.storageFull) gate.noteStorageFull();
    EXPECT_EQ(gate.blockingActivity(c.network, c.allowsMobileData), c.expected) << c.name;
  }
}

TEST(UploadGateTest, AFullCloudHoldsUploadsFor900SecondsUnlessForgottenOrResumed) {
  ManualClock clock(Date{1000});
  UploadGate gate(clock);
  gate.noteStorageFull();
  advanceSeconds(clock, 899);
  EXPECT_EQ(gate.blockingActivity(NetworkCondition::wifi, false), SoundActivity::storageFull);
  advanceSeconds(clock, 1);
  EXPECT_EQ(gate.blockingActivity(NetworkCondition::wifi, false), std::nullopt);

  gate.noteStorageFull();
  gate.forgetStorageFull();
  EXPECT_EQ(gate.blockingActivity(NetworkCondition::wifi, false), std::nullopt);

  gate.pause();
  gate.noteStorageFull();
  EXPECT_TRUE(gate.isPaused());
  gate.resume();
  EXPECT_FALSE(gate.isPaused());
  EXPECT_EQ(gate.blockingActivity(NetworkCondition::wifi, false), std::nullopt);
}

TEST(UploadGateTest, ARefusalDatedAfterNowStillHolds) {
  // A wall clock that the system set back after the refusal.
  struct SettableClock final : tolva::TolvaCore::WallClock {
    Date date{5000};
    Date currentDate() const override { return date; }
  } clock;
  UploadGate gate(clock);
  gate.noteStorageFull();
  clock.date = Date{1000};
  EXPECT_EQ(gate.blockingActivity(NetworkCondition::wifi, false), SoundActivity::storageFull);
}

#include "Platform/SleepInhibitor/LogindSleepInhibitor.hpp"

#include <gtest/gtest.h>

#include "StandInLogin.hpp"
#include "Support/PrivateSession.hpp"

using tolva::Platform::BusError;
using tolva::Platform::LogindSleepInhibitor;
using tolva::Platform::SleepHold;

TEST(LogindSleepInhibitorTest, HoldsAnIdleAndSleepBlockUntilReleasedOrDestroyed) {
  PrivateSession session("tolva-inhibit");
  StandInLogin login(session.busAddress());
  LogindSleepInhibitor inhibitor(session.busAddress());

  {
    SleepHold first = inhibitor.hold("Transcribing recordings");
    ASSERT_EQ(login.calls().size(), 1u);
    const auto call = login.calls()[0];
    EXPECT_EQ(call.what, "idle:sleep");
    EXPECT_EQ(call.who, "Tolva");
    EXPECT_EQ(call.why, "Transcribing recordings");
    EXPECT_EQ(call.mode, "block");
    EXPECT_TRUE(first.isHeld());
    EXPECT_TRUE(login.isHeld(0));

    SleepHold second = inhibitor.hold("Recording");
    SleepHold moved = std::move(first);
    EXPECT_TRUE(login.isHeld(0)) << "a move keeps the lock";
    moved.release();
    EXPECT_FALSE(moved.isHeld());
    EXPECT_TRUE(login.waitReleased(0));
    EXPECT_TRUE(login.isHeld(1)) << "each hold is its own lock";
  }
  EXPECT_TRUE(login.waitReleased(1)) << "leaving the scope releases the lock";
}

TEST(LogindSleepInhibitorTest, ThrowsWhenLogindRefusesOrIsAbsent) {
  PrivateSession session("tolva-inhibit");
  {
    LogindSleepInhibitor absent(session.busAddress());
    EXPECT_THROW(absent.hold("Transcribing"), BusError);
  }
  StandInLogin refusing(session.busAddress(), /*refuse=*/true);
  LogindSleepInhibitor inhibitor(session.busAddress());
  try {
    inhibitor.hold("Transcribing");
    FAIL() << "a refused hold must throw";
  } catch (const BusError& error) {
    EXPECT_NE(std::string(error.what()).find("Permission denied"), std::string::npos) << error.what();
  }
}

TEST(LogindSleepInhibitorTest, ThrowsWhenTheBusCannotBeReached) {
  LogindSleepInhibitor inhibitor(std::string("unix:path=/nonexistent/tolva-bus"));
  EXPECT_THROW(inhibitor.hold("Transcribing"), BusError);
}

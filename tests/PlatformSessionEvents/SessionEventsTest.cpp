// The lock requests of the desktop, from a stand-in logind on a private
// system bus and stand-in screen savers on a private session bus.
#include "Platform/SessionEvents/SessionEvents.hpp"

#include "StandInDesktop.hpp"
#include "Support/EventLoop.hpp"
#include "Support/PrivateSession.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace tolva::Platform {
namespace {

constexpr const char* manager = "/org/freedesktop/login1";
constexpr const char* managerInterface = "org.freedesktop.login1.Manager";
constexpr const char* sessionInterface = "org.freedesktop.login1.Session";
constexpr const char* freedesktopSaver = "org.freedesktop.ScreenSaver";
constexpr const char* gnomeSaver = "org.gnome.ScreenSaver";

// Everything the observer hears, in order.
struct Heard {
  std::vector<SessionEvent> events;
  void follow(SessionEvents& observer) {
    QObject::connect(&observer, &SessionEvents::lockRequested, [this](SessionEvent event) { events.push_back(event); });
  }
};

class SessionEventsTest : public testing::Test {
 protected:
  SessionEventsTest() {
    ::unsetenv("XDG_SESSION_ID");
    logind = std::make_unique<StandInLogind>(systemBus.busAddress());
    savers = std::make_unique<StandInClient>(sessionBus.busAddress());
    savers->own(freedesktopSaver);
    savers->own(gnomeSaver);
  }

  SessionBuses buses(std::optional<std::string> sessionID = "7") const {
    return {systemBus.busAddress(), sessionBus.busAddress(), std::move(sessionID)};
  }

  PrivateSession systemBus{"tolva-system-bus"};
  PrivateSession sessionBus{"tolva-session-bus"};
  std::unique_ptr<StandInLogind> logind;
  std::unique_ptr<StandInClient> savers;
};

TEST_F(SessionEventsTest, EachLockingSignalAsksOnceAndTheirOppositesAndStrangersNever) {
  SessionEvents observer(buses());
  EXPECT_TRUE(observer.unwatched().empty());
  Heard heard;
  heard.follow(observer);
  StandInClient stranger(sessionBus.busAddress());

  struct Case {
    const char* name;
    std::function<void()> signal;
    std::vector<SessionEvent> expected;
  };
  using E = SessionEvent;
  const Case cases[] = {
      {"going to sleep", [&] { logind->send(manager, managerInterface, "PrepareForSleep", 1); }, {E::sleep}},
      {"waking", [&] { logind->send(manager, managerInterface, "PrepareForSleep", 0); }, {}},
      {"session locked", [&] { logind->send(StandInLogind::sessionPath, sessionInterface, "Lock"); },
       {E::sessionLocked}},
      {"another session locked",
       [&] { logind->send("/org/freedesktop/login1/session/_38", sessionInterface, "Lock"); }, {}},
      {"session switched away",
       [&] { logind->propertiesChanged(StandInLogind::sessionPath, "Active", 0, false); }, {E::sessionInactive}},
      {"session back in front", [&] { logind->propertiesChanged(StandInLogind::sessionPath, "Active", 1, false); }, {}},
      {"another property", [&] { logind->propertiesChanged(StandInLogind::sessionPath, "IdleHint", 0, false); }, {}},
      {"activity invalidated while away",
       [&] {
         logind->setActive(false);
         logind->propertiesChanged(StandInLogind::sessionPath, "Active", 0, true);
       },
       {E::sessionInactive}},
      {"activity invalidated while in front",
       [&] {
         logind->setActive(true);
         logind->propertiesChanged(StandInLogind::sessionPath, "Active", 0, true);
       },
       {}},
      {"screen saver on", [&] { savers->send("/org/freedesktop/ScreenSaver", freedesktopSaver, "ActiveChanged", 1); },
       {E::screensLocked}},
      {"screen saver off", [&] { savers->send("/org/freedesktop/ScreenSaver", freedesktopSaver, "ActiveChanged", 0); },
       {}},
      {"GNOME's screen saver on", [&] { savers->send("/org/gnome/ScreenSaver", gnomeSaver, "ActiveChanged", 1); },
       {E::screensLocked}},
      {"a stranger posing as the screen saver",
       [&] { stranger.send("/org/freedesktop/ScreenSaver", freedesktopSaver, "ActiveChanged", 1); }, {}},
  };
  for (const auto& c : cases) {
    heard.events.clear();
    c.signal();
    // The bus passed the case's signal on before this locking one, so once
    // this one is heard the case's own events are in.
    const bool onSessionBus = std::string(c.name).find("screen saver") != std::string::npos;
    if (onSessionBus)
      savers->send("/org/gnome/ScreenSaver", gnomeSaver, "ActiveChanged", 1);
    else
      logind->send(manager, managerInterface, "PrepareForSleep", 1);
    const auto marker = onSessionBus ? E::screensLocked : E::sleep;
    ASSERT_TRUE(processEventsUntil([&] {
      return heard.events.size() > c.expected.size() && heard.events.back() == marker;
    })) << c.name;
    heard.events.pop_back();
    EXPECT_EQ(heard.events, c.expected) << c.name;
  }
}

TEST_F(SessionEventsTest, OurSessionIsTheOneNamedOrElseTheProcesssOwn) {
  struct Case {
    const char* name;
    std::optional<std::string> given;
    const char* variable;
  };
  const Case cases[] = {
      {"named by the caller", "7", nullptr},
      {"named by XDG_SESSION_ID", std::nullopt, "7"},
      {"found by the process id", std::nullopt, nullptr},
  };
  for (const auto& c : cases) {
    if (c.variable)
      ::setenv("XDG_SESSION_ID", c.variable, 1);
    else
      ::unsetenv("XDG_SESSION_ID");
    SessionEvents observer(buses(c.given));
    EXPECT_TRUE(observer.unwatched().empty()) << c.name;
    Heard heard;
    heard.follow(observer);
    logind->send(StandInLogind::sessionPath, sessionInterface, "Lock");
    EXPECT_TRUE(processEventsUntil([&] { return !heard.events.empty(); })) << c.name;
    EXPECT_EQ(heard.events, std::vector<SessionEvent>{SessionEvent::sessionLocked}) << c.name;
  }
  ::unsetenv("XDG_SESSION_ID");
}

TEST_F(SessionEventsTest, WhatCannotBeReachedIsNotWatchedAndSaysWhyOnce) {
  {
    SessionEvents unknownSession(buses("8"));
    ASSERT_EQ(unknownSession.unwatched().size(), 1u);
    EXPECT_NE(unknownSession.unwatched()[0].find("login session"), std::string::npos);
    Heard heard;
    heard.follow(unknownSession);
    savers->send("/org/freedesktop/ScreenSaver", freedesktopSaver, "ActiveChanged", 1);
    EXPECT_TRUE(processEventsUntil([&] { return !heard.events.empty(); })) << "the screen saver is still watched";
  }
  SessionEvents nothing({"unix:path=/nonexistent/system-bus", "unix:path=/nonexistent/session-bus", "7"});
  ASSERT_EQ(nothing.unwatched().size(), 2u);
  EXPECT_NE(nothing.unwatched()[0].find("system bus"), std::string::npos);
  EXPECT_NE(nothing.unwatched()[1].find("session bus"), std::string::npos);
}

}  // namespace
}  // namespace tolva::Platform

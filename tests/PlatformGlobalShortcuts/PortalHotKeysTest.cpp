#include "Platform/GlobalShortcuts/PortalHotKeys.hpp"
#include "Presses.hpp"
#include "StandInPortal.hpp"
#include "Support/PrivateSession.hpp"

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <systemd/sd-bus.h>

namespace tolva::Platform {
namespace {

TEST(PortalHotKeysTest, TriggersAreTheModifiersAndTheKeysymName) {
  EXPECT_EQ(PortalHotKeys::trigger({XK_m, true, false, true, false}), "CTRL+SHIFT+m");
  EXPECT_EQ(PortalHotKeys::trigger({XK_F5, false, true, false, true}), "ALT+LOGO+F5");
  EXPECT_EQ(PortalHotKeys::trigger({XK_Return, false, false, false, false}), "Return");
  EXPECT_EQ(PortalHotKeys::trigger({XK_bracketleft, true, true, true, true}), "CTRL+ALT+SHIFT+LOGO+bracketleft");
}

TEST(PortalHotKeysTest, BindsKeysInASessionReportsRefusalsAndPresses) {
  PrivateSession session("tolva-portal");
  StandInPortal portal(session.busAddress(), {"mark"});
  auto presses = std::make_shared<Presses>();
  auto keys = PortalHotKeys::open(session.busAddress(), [presses](const std::string& id) { (*presses)(id); });
  ASSERT_TRUE(keys);
  EXPECT_EQ(keys->kind(), GlobalHotKeys::Kind::portal);

  const std::map<std::string, HotKey> wanted{{"call", {XK_c, true, false, false, true}}, {"mark", {XK_F1}}};
  EXPECT_EQ(keys->replace(wanted), std::set<std::string>{"mark"});
  const auto bound = portal.bound();
  ASSERT_EQ(bound.size(), 1u);
  EXPECT_EQ(bound[0].id, "call");
  EXPECT_EQ(bound[0].trigger, "CTRL+LOGO+c");

  // Another client of the bus cannot press the key.
  sd_bus* rogue = nullptr;
  ASSERT_GE(sd_bus_new(&rogue), 0);
  sd_bus_set_address(rogue, session.busAddress().c_str());
  sd_bus_set_bus_client(rogue, 1);
  ASSERT_GE(sd_bus_start(rogue), 0);
  ASSERT_GE(sd_bus_emit_signal(rogue, "/org/freedesktop/portal/desktop", "org.freedesktop.portal.GlobalShortcuts",
                               "Activated", "osta{sv}", bound[0].session.c_str(), "rogue", std::uint64_t(0), 0),
            0);
  sd_bus_flush_close_unref(rogue);

  portal.press(bound[0].session, "call");
  EXPECT_EQ(presses->waitFor(1), std::vector<std::string>{"call"});

  // Replacing closes the old session; its presses no longer count.
  EXPECT_TRUE(keys->replace({{"record", {XK_r, false, true, false, false}}}).empty());
  EXPECT_EQ(portal.closed(), std::vector<std::string>{bound[0].session});
  const auto latest = portal.bound().back();
  EXPECT_EQ(latest.id, "record");
  EXPECT_NE(latest.session, bound[0].session);
  portal.press(bound[0].session, "call");
  portal.press(latest.session, "record");
  EXPECT_EQ(presses->waitFor(2), (std::vector<std::string>{"call", "record"}));
}

TEST(PortalHotKeysTest, ABusWithoutThePortalOffersNone) {
  PrivateSession session("tolva-portal");
  EXPECT_EQ(PortalHotKeys::open(session.busAddress(), [](const std::string&) {}), nullptr);
  EXPECT_EQ(PortalHotKeys::open("unix:path=/nonexistent/tolva-bus", [](const std::string&) {}), nullptr);
}

}  // namespace
}  // namespace tolva::Platform

#include "Platform/GlobalShortcuts/GlobalHotKeys.hpp"
#include "Platform/GlobalShortcuts/KeyGrabHotKeys.hpp"
#include "Presses.hpp"
#include "Support/PrivateSession.hpp"

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>

namespace tolva::Platform {
namespace {

// An X server of the test's own, reached as `display`.
class PrivateDisplay {
 public:
  PrivateDisplay() : session_("tolva-x11") {
    const int number = 200 + getpid() % 300;
    display = ":" + std::to_string(number);
    session_.startService({"Xvfb", display, "-nolisten", "tcp", "-screen", "0", "320x240x24"});
    PrivateSession::waitFor("/tmp/.X11-unix/X" + std::to_string(number), "Xvfb");
  }
  std::string display;

 private:
  PrivateSession session_;
};

// Another client of the display: presses keys through XTEST, or holds a grab.
class OtherClient {
 public:
  explicit OtherClient(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {
    const auto* setup = xcb_get_setup(connection_);
    root_ = xcb_setup_roots_iterator(setup).data->root;
    auto* mapping = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, setup->max_keycode - setup->min_keycode + 1),
        nullptr);
    const auto* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
    for (int code = setup->min_keycode; code <= setup->max_keycode; ++code)
      for (int column = 0; column < mapping->keysyms_per_keycode; ++column)
        codes_.emplace(keysyms[(code - setup->min_keycode) * mapping->keysyms_per_keycode + column], code);
    std::free(mapping);
  }
  ~OtherClient() { xcb_disconnect(connection_); }

  std::uint8_t code(xcb_keysym_t keysym) const { return std::uint8_t(codes_.find(keysym)->second); }

  void tap(xcb_keysym_t keysym, const std::vector<xcb_keysym_t>& held = {}) {
    for (auto modifier : held) fake(XCB_KEY_PRESS, code(modifier));
    fake(XCB_KEY_PRESS, code(keysym));
    fake(XCB_KEY_RELEASE, code(keysym));
    for (auto modifier : held) fake(XCB_KEY_RELEASE, code(modifier));
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  }

  void grab(xcb_keysym_t keysym, std::uint16_t modifiers) {
    free(xcb_request_check(connection_, xcb_grab_key_checked(connection_, 1, root_, modifiers, code(keysym),
                                                             XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));
  }

 private:
  void fake(std::uint8_t type, std::uint8_t keycode) {
    xcb_test_fake_input(connection_, type, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
  std::multimap<xcb_keysym_t, int> codes_;
};

TEST(KeyGrabHotKeysTest, GrabbedKeysAreReportedAndTakenKeysRefused) {
  if (system("command -v Xvfb > /dev/null") != 0) GTEST_SKIP() << "Xvfb is not installed";
  PrivateDisplay x;
  OtherClient other(x.display);
  other.grab(XK_F2, 0);

  auto presses = std::make_shared<Presses>();
  auto keys = KeyGrabHotKeys::open(x.display, [presses](const std::string& id) { (*presses)(id); });
  ASSERT_TRUE(keys);
  EXPECT_EQ(keys->kind(), GlobalHotKeys::Kind::keyGrabs);
  const std::map<std::string, HotKey> wanted{
      {"call", {XK_k, true, true, false, false}},
      {"taken", {XK_F2}},
      {"absent", {XK_Hyper_R + 0x1000}},
  };
  EXPECT_EQ(keys->replace(wanted), (std::set<std::string>{"absent", "taken"}));

  other.tap(XK_k);  // without its modifiers: not the hot key
  other.tap(XK_k, {XK_Control_L, XK_Alt_L});
  EXPECT_EQ(presses->waitFor(1), std::vector<std::string>{"call"});

  // Once replaced, the old key is free again.
  EXPECT_TRUE(keys->replace({{"mark", {XK_m, false, false, true, false}}}).empty());
  other.tap(XK_k, {XK_Control_L, XK_Alt_L});
  other.tap(XK_m, {XK_Shift_L});
  EXPECT_EQ(presses->waitFor(2), (std::vector<std::string>{"call", "mark"}));
}

TEST(GlobalHotKeysTest, WithoutPortalOrDisplayEveryKeyIsRefused) {
  const std::string bus = std::getenv("DBUS_SESSION_BUS_ADDRESS") ? std::getenv("DBUS_SESSION_BUS_ADDRESS") : "";
  const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tolva-bus", 1);
  unsetenv("DISPLAY");
  auto keys = makeGlobalHotKeys([](const std::string&) {});
  EXPECT_EQ(keys->kind(), GlobalHotKeys::Kind::unavailable);
  EXPECT_EQ(keys->replace({{"call", {XK_c}}, {"mark", {XK_m}}}), (std::set<std::string>{"call", "mark"}));
  setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace
}  // namespace tolva::Platform

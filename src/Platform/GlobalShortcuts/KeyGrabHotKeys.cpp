#include "Platform/GlobalShortcuts/KeyGrabHotKeys.hpp"

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace tolva::Platform {
namespace {

// Caps Lock and Num Lock must not stop a hot key, so each key is grabbed
// with every combination of the two and they are ignored in presses.
constexpr std::uint16_t lockMasks[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
constexpr std::uint16_t ignoredMasks = XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2;

std::uint16_t modifierMask(const HotKey& key) {
  std::uint16_t mask = 0;
  if (key.control) mask |= XCB_MOD_MASK_CONTROL;
  if (key.alt) mask |= XCB_MOD_MASK_1;
  if (key.shift) mask |= XCB_MOD_MASK_SHIFT;
  if (key.super) mask |= XCB_MOD_MASK_4;
  return mask;
}

}  // namespace

std::unique_ptr<KeyGrabHotKeys> KeyGrabHotKeys::open(const std::optional<std::string>& display,
                                                     HotKeyPressed onPress) {
  const char* name = display ? display->c_str() : std::getenv("DISPLAY");
  if (!name || !*name) return nullptr;
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(name, &screenNumber);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return nullptr;
  }
  auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
  if (!screens.rem) {
    xcb_disconnect(connection);
    return nullptr;
  }
  return std::unique_ptr<KeyGrabHotKeys>(new KeyGrabHotKeys(connection, screens.data->root, std::move(onPress)));
}

KeyGrabHotKeys::KeyGrabHotKeys(xcb_connection_t* connection, std::uint32_t root, HotKeyPressed onPress)
    : connection_(connection), root_(root), onPress_(std::move(onPress)) {
  listener_ = std::jthread([this](std::stop_token stop) { listen(stop); });
}

KeyGrabHotKeys::~KeyGrabHotKeys() {
  listener_.request_stop();
  listener_.join();
  xcb_disconnect(connection_);
}

std::optional<std::uint8_t> KeyGrabHotKeys::keycode(std::uint32_t keysym) const {
  const auto* setup = xcb_get_setup(connection_);
  const auto first = setup->min_keycode, last = setup->max_keycode;
  auto* reply = xcb_get_keyboard_mapping_reply(
      connection_, xcb_get_keyboard_mapping(connection_, first, std::uint8_t(last - first + 1)), nullptr);
  if (!reply) return std::nullopt;
  const auto* keysyms = xcb_get_keyboard_mapping_keysyms(reply);
  const int perKeycode = reply->keysyms_per_keycode;
  std::optional<std::uint8_t> found;
  for (int code = first; code <= last && !found; ++code)
    for (int column = 0; column < perKeycode && !found; ++column)
      if (keysyms[(code - first) * perKeycode + column] == keysym) found = std::uint8_t(code);
  std::free(reply);
  return found;
}

void KeyGrabHotKeys::ungrabAll() {
  for (const auto& grab : grabs_)
    for (auto lock : lockMasks) xcb_ungrab_key(connection_, grab.keycode, root_, std::uint16_t(grab.modifiers | lock));
  grabs_.clear();
  xcb_flush(connection_);
}

std::set<std::string> KeyGrabHotKeys::replace(const std::map<std::string, HotKey>& keys) {
  std::lock_guard lock(mutex_);
  ungrabAll();
  std::set<std::string> refused;
  for (const auto& [id, key] : keys) {
    const auto code = keycode(key.keysym);
    if (!code) {
      refused.insert(id);
      continue;
    }
    const auto modifiers = modifierMask(key);
    bool granted = true;
    for (auto extra : lockMasks) {
      auto cookie = xcb_grab_key_checked(connection_, 1, root_, std::uint16_t(modifiers | extra), *code,
                                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
      // Another client holding the key answers BadAccess.
      if (auto* error = xcb_request_check(connection_, cookie)) {
        std::free(error);
        granted = false;
      }
    }
    grabs_.push_back({*code, modifiers, id});
    if (!granted) refused.insert(id);
  }
  xcb_flush(connection_);
  return refused;
}

void KeyGrabHotKeys::listen(const std::stop_token& stop) {
  pollfd watched{xcb_get_file_descriptor(connection_), POLLIN, 0};
  while (!stop.stop_requested() && !xcb_connection_has_error(connection_)) {
    poll(&watched, 1, 50);
    while (auto* event = xcb_poll_for_event(connection_)) {
      // A press another client sent (the high bit set) is no press of the user's.
      if (event->response_type == XCB_KEY_PRESS) {
        const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
        std::optional<std::string> pressed;
        {
          std::lock_guard lock(mutex_);
          for (const auto& grab : grabs_)
            if (grab.keycode == press->detail && grab.modifiers == (press->state & ~ignoredMasks & 0xFF)) pressed = grab.id;
        }
        if (pressed) onPress_(*pressed);
      }
      std::free(event);
    }
  }
}

}  // namespace tolva::Platform

#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace tolva::Platform {

// A key of the whole desktop: an X keysym and its modifiers.
struct HotKey {
  std::uint32_t keysym = 0;
  bool control = false;
  bool alt = false;
  bool shift = false;
  bool super = false;
  bool operator==(const HotKey&) const = default;
};

// Called with a pressed key's id, on a thread of the backend.
using HotKeyPressed = std::function<void(const std::string& id)>;

// System-wide hot keys, each known by an id of the caller's.
class GlobalHotKeys {
 public:
  enum class Kind { portal, keyGrabs, unavailable };

  virtual ~GlobalHotKeys() = default;
  virtual Kind kind() const = 0;
  // Replaces every registered key by `keys` and returns the ids the desktop
  // refused. Blocks until the desktop has answered (the portal may ask the
  // user); safe from any thread but the backend's own.
  virtual std::set<std::string> replace(const std::map<std::string, HotKey>& keys) = 0;
};

// The desktop portal's GlobalShortcuts on the session bus when it offers
// them, else key grabs on the X display, else none (every key refused).
// The bus comes from DBUS_SESSION_BUS_ADDRESS, the display from DISPLAY.
std::unique_ptr<GlobalHotKeys> makeGlobalHotKeys(HotKeyPressed onPress);

}  // namespace tolva::Platform

#pragma once
#include "Platform/GlobalShortcuts/GlobalHotKeys.hpp"

#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct xcb_connection_t;

namespace tolva::Platform {

// Hot keys as passive key grabs on the X display's root window. A key whose
// keysym the keyboard lacks, or that another client has grabbed, is refused.
// Presses are read on a thread of its own.
class KeyGrabHotKeys final : public GlobalHotKeys {
 public:
  // None when the display (none: DISPLAY) cannot be opened.
  static std::unique_ptr<KeyGrabHotKeys> open(const std::optional<std::string>& display, HotKeyPressed onPress);
  ~KeyGrabHotKeys() override;

  Kind kind() const override { return Kind::keyGrabs; }
  std::set<std::string> replace(const std::map<std::string, HotKey>& keys) override;

 private:
  struct Grab {
    std::uint8_t keycode;
    std::uint16_t modifiers;
    std::string id;
  };

  KeyGrabHotKeys(xcb_connection_t* connection, std::uint32_t root, HotKeyPressed onPress);
  std::optional<std::uint8_t> keycode(std::uint32_t keysym) const;
  void ungrabAll();
  void listen(const std::stop_token& stop);

  xcb_connection_t* connection_;
  const std::uint32_t root_;
  const HotKeyPressed onPress_;
  std::mutex mutex_;
  std::vector<Grab> grabs_;
  std::jthread listener_;  // last: stops before the rest goes
};

}  // namespace tolva::Platform

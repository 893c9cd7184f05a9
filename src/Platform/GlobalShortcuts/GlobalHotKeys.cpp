#include "Platform/GlobalShortcuts/GlobalHotKeys.hpp"

#include "Platform/GlobalShortcuts/KeyGrabHotKeys.hpp"
#include "Platform/GlobalShortcuts/PortalHotKeys.hpp"

#include <cstdlib>

namespace tolva::Platform {
namespace {

class UnavailableHotKeys final : public GlobalHotKeys {
 public:
  Kind kind() const override { return Kind::unavailable; }
  std::set<std::string> replace(const std::map<std::string, HotKey>& keys) override {
    std::set<std::string> refused;
    for (const auto& [id, key] : keys) refused.insert(id);
    return refused;
  }
};

}  // namespace

std::unique_ptr<GlobalHotKeys> makeGlobalHotKeys(HotKeyPressed onPress) {
  if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS"); bus && *bus)
    if (auto portal = PortalHotKeys::open(bus, onPress)) return portal;
  if (auto grabs = KeyGrabHotKeys::open(std::nullopt, onPress)) return grabs;
  return std::make_unique<UnavailableHotKeys>();
}

}  // namespace tolva::Platform

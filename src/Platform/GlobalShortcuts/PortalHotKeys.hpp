#pragma once
#include "Platform/GlobalShortcuts/GlobalHotKeys.hpp"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct sd_bus;
struct sd_bus_message;
struct sd_bus_slot;

namespace tolva::Platform {

// Hot keys through the desktop portal's GlobalShortcuts interface: one
// portal session holds the keys; replacing them closes it and binds the new
// keys in a fresh one, each key offered with its trigger ("CTRL+SHIFT+m"),
// which the desktop may change or refuse. Only signals from the portal's
// own connection count. The bus connection lives on a thread of its own,
// which also reports presses.
class PortalHotKeys final : public GlobalHotKeys {
 public:
  // None when the bus cannot be reached or offers no GlobalShortcuts portal.
  static std::unique_ptr<PortalHotKeys> open(const std::string& busAddress, HotKeyPressed onPress);
  ~PortalHotKeys() override;

  Kind kind() const override { return Kind::portal; }
  // Ids the portal did not bind are refused; all of them when it cannot
  // bind at all or does not answer within two minutes.
  std::set<std::string> replace(const std::map<std::string, HotKey>& keys) override;

  // The portal's trigger text of a key: modifiers then the keysym's name.
  static std::string trigger(const HotKey& key);

 private:
  struct Response {
    std::uint32_t code = 2;
    std::optional<std::string> sessionHandle;
    std::set<std::string> boundIDs;
  };

  PortalHotKeys(sd_bus* bus, const std::string& portal, HotKeyPressed onPress);
  void run(const std::stop_token& stop);
  std::set<std::string> bind(const std::map<std::string, HotKey>& keys);
  std::optional<Response> await(const std::string& requestPath);
  std::string nextToken();
  void closeSession();
  // The bus's signal handlers, in the source file.
  struct Signals;
  void onResponse(sd_bus_message* message);
  void onActivated(sd_bus_message* message);

  sd_bus* bus_;
  const HotKeyPressed onPress_;
  sd_bus_slot* responseSlot_ = nullptr;
  sd_bus_slot* activatedSlot_ = nullptr;
  std::optional<std::string> session_;  // touched on the bus thread only
  std::map<std::string, Response> responses_;
  int tokens_ = 0;
  std::mutex mutex_;
  std::deque<std::function<void()>> jobs_;
  std::jthread loop_;  // last: stops before the rest goes
};

}  // namespace tolva::Platform

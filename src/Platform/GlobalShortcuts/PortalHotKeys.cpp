#include "Platform/GlobalShortcuts/PortalHotKeys.hpp"

#include <X11/Xlib.h>
#include <systemd/sd-bus.h>

#include <chrono>
#include <future>

namespace tolva::Platform {
namespace {

constexpr const char* portalName = "org.freedesktop.portal.Desktop";
constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
constexpr const char* shortcutsInterface = "org.freedesktop.portal.GlobalShortcuts";
constexpr auto answerTime = std::chrono::minutes(2);

// Reads a{sv} and hands each key with the message positioned at its variant.
template <class Each>
int readOptions(sd_bus_message* message, Each each) {
  int r = sd_bus_message_enter_container(message, SD_BUS_TYPE_ARRAY, "{sv}");
  if (r < 0) return r;
  while ((r = sd_bus_message_enter_container(message, SD_BUS_TYPE_DICT_ENTRY, "sv")) > 0) {
    const char* key = nullptr;
    if ((r = sd_bus_message_read(message, "s", &key)) < 0) return r;
    if ((r = each(std::string(key))) < 0) return r;
    if ((r = sd_bus_message_exit_container(message)) < 0) return r;
  }
  if (r < 0) return r;
  return sd_bus_message_exit_container(message);
}

}  // namespace

struct PortalHotKeys::Signals {
  static int response(sd_bus_message* message, void* self, sd_bus_error*) {
    static_cast<PortalHotKeys*>(self)->onResponse(message);
    return 0;
  }
  static int activated(sd_bus_message* message, void* self, sd_bus_error*) {
    static_cast<PortalHotKeys*>(self)->onActivated(message);
    return 0;
  }
};

std::string PortalHotKeys::trigger(const HotKey& key) {
  std::string text;
  if (key.control) text += "CTRL+";
  if (key.alt) text += "ALT+";
  if (key.shift) text += "SHIFT+";
  if (key.super) text += "LOGO+";
  const char* name = XKeysymToString(key.keysym);
  return text + (name ? name : "");
}

std::unique_ptr<PortalHotKeys> PortalHotKeys::open(const std::string& busAddress, HotKeyPressed onPress) {
  sd_bus* bus = nullptr;
  int r = sd_bus_new(&bus);
  if (r >= 0) r = sd_bus_set_address(bus, busAddress.c_str());
  if (r >= 0) r = sd_bus_set_bus_client(bus, 1);
  if (r >= 0) r = sd_bus_start(bus);
  std::uint32_t version = 0;
  // A desktop without the interface answers the property with an error.
  if (r >= 0)
    r = sd_bus_get_property_trivial(bus, portalName, portalPath, shortcutsInterface, "version", nullptr, 'u', &version);
  // Signals count only from the portal itself: any client of the bus could
  // send one that looks like a press, so they are matched on its unique name.
  sd_bus_message* owner = nullptr;
  const char* unique = nullptr;
  if (r >= 0)
    r = sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                           "GetNameOwner", nullptr, &owner, "s", portalName);
  if (r >= 0) r = sd_bus_message_read(owner, "s", &unique);
  const std::string portal = r >= 0 ? unique : "";
  sd_bus_message_unref(owner);
  if (r < 0) {
    sd_bus_flush_close_unref(bus);
    return nullptr;
  }
  return std::unique_ptr<PortalHotKeys>(new PortalHotKeys(bus, portal, std::move(onPress)));
}

PortalHotKeys::PortalHotKeys(sd_bus* bus, const std::string& portal, HotKeyPressed onPress)
    : bus_(bus), onPress_(std::move(onPress)) {
  sd_bus_match_signal(bus_, &responseSlot_, portal.c_str(), nullptr, "org.freedesktop.portal.Request", "Response",
                      &Signals::response, this);
  sd_bus_match_signal(bus_, &activatedSlot_, portal.c_str(), portalPath, shortcutsInterface, "Activated",
                      &Signals::activated, this);
  loop_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

PortalHotKeys::~PortalHotKeys() {
  loop_.request_stop();
  loop_.join();
  closeSession();
  sd_bus_slot_unref(responseSlot_);
  sd_bus_slot_unref(activatedSlot_);
  sd_bus_flush_close_unref(bus_);
}

void PortalHotKeys::run(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    std::function<void()> job;
    {
      std::lock_guard lock(mutex_);
      if (!jobs_.empty()) {
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
    }
    if (job) {
      job();
      continue;
    }
    const int r = sd_bus_process(bus_, nullptr);
    if (r < 0) return;
    if (r == 0) sd_bus_wait(bus_, 50'000);
  }
}

std::set<std::string> PortalHotKeys::replace(const std::map<std::string, HotKey>& keys) {
  auto done = std::make_shared<std::promise<std::set<std::string>>>();
  auto answer = done->get_future();
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back([this, keys, done] { done->set_value(bind(keys)); });
  }
  return answer.get();
}

std::string PortalHotKeys::nextToken() { return "tolva_" + std::to_string(++tokens_); }

void PortalHotKeys::closeSession() {
  if (!session_) return;
  sd_bus_call_method(bus_, portalName, session_->c_str(), "org.freedesktop.portal.Session", "Close", nullptr,
                     nullptr, "");
  session_.reset();
}

std::set<std::string> PortalHotKeys::bind(const std::map<std::string, HotKey>& keys) {
  std::set<std::string> refused;
  for (const auto& [id, key] : keys) refused.insert(id);
  closeSession();
  if (keys.empty()) return refused;

  sd_bus_message* reply = nullptr;
  const char* request = nullptr;
  const auto handleToken = nextToken(), sessionToken = nextToken();
  int r = sd_bus_call_method(bus_, portalName, portalPath, shortcutsInterface, "CreateSession", nullptr, &reply,
                             "a{sv}", 2, "handle_token", "s", handleToken.c_str(), "session_handle_token", "s",
                             sessionToken.c_str());
  if (r >= 0) r = sd_bus_message_read(reply, "o", &request);
  const auto created = r >= 0 ? await(request) : std::nullopt;
  sd_bus_message_unref(reply);
  if (!created || created->code != 0 || !created->sessionHandle) return refused;
  session_ = created->sessionHandle;

  sd_bus_message* call = nullptr;
  r = sd_bus_message_new_method_call(bus_, &call, portalName, portalPath, shortcutsInterface, "BindShortcuts");
  if (r >= 0) r = sd_bus_message_append(call, "o", session_->c_str());
  if (r >= 0) r = sd_bus_message_open_container(call, SD_BUS_TYPE_ARRAY, "(sa{sv})");
  for (const auto& [id, key] : keys) {
    if (r >= 0)
      r = sd_bus_message_append(call, "(sa{sv})", id.c_str(), 2, "description", "s", id.c_str(), "preferred_trigger",
                                "s", trigger(key).c_str());
  }
  if (r >= 0) r = sd_bus_message_close_container(call);
  const auto bindToken = nextToken();
  if (r >= 0) r = sd_bus_message_append(call, "sa{sv}", "", 1, "handle_token", "s", bindToken.c_str());
  reply = nullptr;
  if (r >= 0) r = sd_bus_call(bus_, call, 0, nullptr, &reply);
  if (r >= 0) r = sd_bus_message_read(reply, "o", &request);
  const auto bound = r >= 0 ? await(request) : std::nullopt;
  sd_bus_message_unref(reply);
  sd_bus_message_unref(call);
  if (!bound || bound->code != 0) return refused;
  for (const auto& id : bound->boundIDs) refused.erase(id);
  return refused;
}

std::optional<PortalHotKeys::Response> PortalHotKeys::await(const std::string& requestPath) {
  const auto deadline = std::chrono::steady_clock::now() + answerTime;
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto found = responses_.find(requestPath); found != responses_.end()) {
      auto response = std::move(found->second);
      responses_.erase(found);
      return response;
    }
    const int r = sd_bus_process(bus_, nullptr);
    if (r < 0) return std::nullopt;
    if (r == 0) sd_bus_wait(bus_, 50'000);
  }
  return std::nullopt;
}

void PortalHotKeys::onResponse(sd_bus_message* message) {
  Response response;
  int r = sd_bus_message_read(message, "u", &response.code);
  if (r >= 0)
    r = readOptions(message, [&](const std::string& key) -> int {
      if (key == "session_handle") {
        // Older portals send the handle as a string, newer ones as a path.
        const char* handle = nullptr;
        const char* type = nullptr;
        if (int q = sd_bus_message_peek_type(message, nullptr, &type); q < 0) return q;
        const char kind = type && *type == 'o' ? 'o' : 's';
        if (int q = sd_bus_message_enter_container(message, SD_BUS_TYPE_VARIANT, kind == 'o' ? "o" : "s"); q < 0)
          return q;
        if (int q = sd_bus_message_read_basic(message, kind, &handle); q < 0) return q;
        response.sessionHandle = handle;
        return sd_bus_message_exit_container(message);
      }
      if (key == "shortcuts") {
        int q = sd_bus_message_enter_container(message, SD_BUS_TYPE_VARIANT, "a(sa{sv})");
        if (q >= 0) q = sd_bus_message_enter_container(message, SD_BUS_TYPE_ARRAY, "(sa{sv})");
        while (q >= 0 && (q = sd_bus_message_enter_container(message, SD_BUS_TYPE_STRUCT, "sa{sv}")) > 0) {
          const char* id = nullptr;
          if ((q = sd_bus_message_read(message, "s", &id)) < 0) break;
          response.boundIDs.insert(id);
          if ((q = sd_bus_message_skip(message, "a{sv}")) < 0) break;
          q = sd_bus_message_exit_container(message);
        }
        if (q >= 0) q = sd_bus_message_exit_container(message);
        if (q >= 0) q = sd_bus_message_exit_container(message);
        return q;
      }
      return sd_bus_message_skip(message, "v");
    });
  // A response that does not read leaves its request unanswered.
  if (r >= 0) responses_[sd_bus_message_get_path(message)] = std::move(response);
}

void PortalHotKeys::onActivated(sd_bus_message* message) {
  const char* session = nullptr;
  const char* id = nullptr;
  if (sd_bus_message_read(message, "os", &session, &id) < 0) return;
  if (session_ && *session_ == session) onPress_(id);
}

}  // namespace tolva::Platform

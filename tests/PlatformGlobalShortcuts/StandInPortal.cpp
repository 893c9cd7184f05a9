#include "StandInPortal.hpp"

#include <systemd/sd-bus.h>

#include <chrono>
#include <stdexcept>

namespace {
constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
}

struct StandInPortal::Handlers {
  static int version(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*, sd_bus_error*) {
    return sd_bus_message_append(reply, "u", 1u);
  }

  // Replies with a request path and then answers it with `results`.
  template <class Results>
  static int answer(StandInPortal& portal, sd_bus_message* message, Results results) {
    const std::string request = std::string(portalPath) + "/request/test/r" + std::to_string(++portal.requests_);
    int r = sd_bus_reply_method_return(message, "o", request.c_str());
    if (r < 0) return r;
    sd_bus_message* signal = nullptr;
    r = sd_bus_message_new_signal(portal.bus_, &signal, request.c_str(), "org.freedesktop.portal.Request", "Response");
    if (r >= 0) r = sd_bus_message_append(signal, "u", 0u);
    if (r >= 0) r = results(signal);
    if (r >= 0) r = sd_bus_send(portal.bus_, signal, nullptr);
    sd_bus_message_unref(signal);
    return r;
  }

  static int createSession(sd_bus_message* message, void* self, sd_bus_error*) {
    auto& portal = *static_cast<StandInPortal*>(self);
    const std::string session = std::string(portalPath) + "/session/test/s" + std::to_string(portal.requests_ + 1);
    return answer(portal, message, [&](sd_bus_message* signal) {
      return sd_bus_message_append(signal, "a{sv}", 1, "session_handle", "o", session.c_str());
    });
  }

  static int bindShortcuts(sd_bus_message* message, void* self, sd_bus_error*) {
    auto& portal = *static_cast<StandInPortal*>(self);
    const char* session = nullptr;
    int r = sd_bus_message_read(message, "o", &session);
    if (r >= 0) r = sd_bus_message_enter_container(message, SD_BUS_TYPE_ARRAY, "(sa{sv})");
    std::vector<Bound> offered;
    while (r >= 0 && (r = sd_bus_message_enter_container(message, SD_BUS_TYPE_STRUCT, "sa{sv}")) > 0) {
      const char* id = nullptr;
      sd_bus_message_read(message, "s", &id);
      Bound bound{session, id, ""};
      sd_bus_message_enter_container(message, SD_BUS_TYPE_ARRAY, "{sv}");
      while (sd_bus_message_enter_container(message, SD_BUS_TYPE_DICT_ENTRY, "sv") > 0) {
        const char* key = nullptr;
        sd_bus_message_read(message, "s", &key);
        if (std::string(key) == "preferred_trigger") {
          const char* trigger = nullptr;
          sd_bus_message_read(message, "v", "s", &trigger);
          bound.trigger = trigger;
        } else {
          sd_bus_message_skip(message, "v");
        }
        sd_bus_message_exit_container(message);
      }
      sd_bus_message_exit_container(message);
      r = sd_bus_message_exit_container(message);
      offered.push_back(bound);
    }
    if (r < 0) return r;
    std::vector<Bound> accepted;
    {
      std::lock_guard lock(portal.mutex_);
      for (const auto& each : offered)
        if (!portal.refused_.contains(each.id)) {
          accepted.push_back(each);
          portal.bound_.push_back(each);
        }
    }
    return answer(portal, message, [&](sd_bus_message* signal) {
      int q = sd_bus_message_open_container(signal, SD_BUS_TYPE_ARRAY, "{sv}");
      if (q >= 0) q = sd_bus_message_open_container(signal, SD_BUS_TYPE_DICT_ENTRY, "sv");
      if (q >= 0) q = sd_bus_message_append(signal, "s", "shortcuts");
      if (q >= 0) q = sd_bus_message_open_container(signal, SD_BUS_TYPE_VARIANT, "a(sa{sv})");
      if (q >= 0) q = sd_bus_message_open_container(signal, SD_BUS_TYPE_ARRAY, "(sa{sv})");
      for (const auto& each : accepted)
        if (q >= 0) q = sd_bus_message_append(signal, "(sa{sv})", each.id.c_str(), 1, "trigger_description", "s",
                                              each.trigger.c_str());
      for (int level = 0; level < 4 && q >= 0; ++level) q = sd_bus_message_close_container(signal);
      return q;
    });
  }

  static int closeSession(sd_bus_message* message, void* self, sd_bus_error*) {
    auto& portal = *static_cast<StandInPortal*>(self);
    {
      std::lock_guard lock(portal.mutex_);
      portal.closed_.push_back(sd_bus_message_get_path(message));
    }
    return sd_bus_reply_method_return(message, "");
  }
};

namespace {

const sd_bus_vtable shortcutsTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("version", "u", &StandInPortal::Handlers::version, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_METHOD("CreateSession", "a{sv}", "o", &StandInPortal::Handlers::createSession, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("BindShortcuts", "oa(sa{sv})sa{sv}", "o", &StandInPortal::Handlers::bindShortcuts,
                  SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END,
};

const sd_bus_vtable sessionTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Close", "", "", &StandInPortal::Handlers::closeSession, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END,
};

}  // namespace

StandInPortal::StandInPortal(const std::string& busAddress, std::set<std::string> refused)
    : refused_(std::move(refused)) {
  // The bus's socket file appears a moment before it accepts connections.
  int r = -1;
  for (int attempt = 0; attempt < 250 && r < 0; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    bus_ = sd_bus_flush_close_unref(bus_);
    r = sd_bus_new(&bus_);
    if (r >= 0) r = sd_bus_set_address(bus_, busAddress.c_str());
    if (r >= 0) r = sd_bus_set_bus_client(bus_, 1);
    if (r >= 0) r = sd_bus_start(bus_);
  }
  sd_bus_slot* slot = nullptr;
  if (r >= 0) r = sd_bus_add_object_vtable(bus_, &slot, portalPath, "org.freedesktop.portal.GlobalShortcuts",
                                           shortcutsTable, this);
  slots_.push_back(slot);
  slot = nullptr;
  if (r >= 0)
    r = sd_bus_add_fallback_vtable(bus_, &slot, "/org/freedesktop/portal/desktop/session",
                                   "org.freedesktop.portal.Session", sessionTable, nullptr, this);
  slots_.push_back(slot);
  if (r >= 0) r = sd_bus_request_name(bus_, "org.freedesktop.portal.Desktop", 0);
  if (r < 0) {
    for (auto* each : slots_) sd_bus_slot_unref(each);
    sd_bus_flush_close_unref(bus_);
    throw std::runtime_error("the stand-in portal could not start");
  }
  thread_ = std::thread([this] { serve(); });
}

StandInPortal::~StandInPortal() {
  stopping_ = true;
  thread_.join();
  for (auto* each : slots_) sd_bus_slot_unref(each);
  sd_bus_flush_close_unref(bus_);
}

void StandInPortal::serve() {
  while (!stopping_) {
    std::vector<std::pair<std::string, std::string>> presses;
    {
      std::lock_guard lock(mutex_);
      presses.swap(presses_);
    }
    for (const auto& [session, id] : presses)
      sd_bus_emit_signal(bus_, portalPath, "org.freedesktop.portal.GlobalShortcuts", "Activated", "osta{sv}",
                         session.c_str(), id.c_str(), std::uint64_t(0), 0);
    const int r = sd_bus_process(bus_, nullptr);
    if (r > 0) continue;
    if (r < 0) return;
    sd_bus_wait(bus_, 20'000);
  }
}

std::vector<StandInPortal::Bound> StandInPortal::bound() const {
  std::lock_guard lock(mutex_);
  return bound_;
}

std::vector<std::string> StandInPortal::closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

void StandInPortal::press(const std::string& session, const std::string& id) {
  std::lock_guard lock(mutex_);
  presses_.emplace_back(session, id);
}

#include "StandInDesktop.hpp"

#include <chrono>
#include <stdexcept>

namespace {

const sd_bus_vtable managerTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("GetSession", "s", "o", &StandInLogind::getSession, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("GetSessionByPID", "u", "o", &StandInLogind::getSessionByPID, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_SIGNAL("PrepareForSleep", "b", 0),
    SD_BUS_VTABLE_END,
};

const sd_bus_vtable sessionTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("Active", "b", &StandInLogind::active, 0, 0),
    SD_BUS_SIGNAL("Lock", "", 0),
    SD_BUS_VTABLE_END,
};

void check(int r, const char* what) {
  if (r < 0) throw std::runtime_error(std::string("stand-in: ") + what);
}

// Returns once the bus has passed on what was sent before: it handles one
// client's messages in order, so its answer to a call comes after them.
void roundTrip(sd_bus* bus) {
  sd_bus_message* reply = nullptr;
  check(sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId",
                           nullptr, &reply, ""),
        "cannot reach the bus");
  sd_bus_message_unref(reply);
}

}  // namespace

StandInClient::StandInClient(const std::string& busAddress) {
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
  check(r, "cannot connect");
}

StandInClient::~StandInClient() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  sd_bus_flush_close_unref(bus_);
}

void StandInClient::start() { thread_ = std::thread([this] { serve(); }); }

void StandInClient::serve() {
  while (!stopping_) {
    {
      std::lock_guard lock(mutex_);
      while (sd_bus_process(bus_, nullptr) > 0) {
      }
    }
    sd_bus_wait(bus_, 10'000);
  }
}

void StandInClient::own(const char* name) {
  std::lock_guard lock(mutex_);
  check(sd_bus_request_name(bus_, name, 0), "cannot own the name");
}

void StandInClient::send(const char* path, const char* interface, const char* member, int value) {
  std::lock_guard lock(mutex_);
  if (value < 0)
    check(sd_bus_emit_signal(bus_, path, interface, member, ""), "cannot emit");
  else
    check(sd_bus_emit_signal(bus_, path, interface, member, "b", value), "cannot emit");
  roundTrip(bus_);
}

void StandInClient::propertiesChanged(const char* path, const char* name, int value, bool invalidated) {
  std::lock_guard lock(mutex_);
  sd_bus_message* message = nullptr;
  check(sd_bus_message_new_signal(bus_, &message, path, "org.freedesktop.DBus.Properties", "PropertiesChanged"),
        "cannot make a signal");
  int r = sd_bus_message_append(message, "s", "org.freedesktop.login1.Session");
  if (invalidated) {
    if (r >= 0) r = sd_bus_message_append(message, "a{sv}", 0);
    if (r >= 0) r = sd_bus_message_append(message, "as", 1, name);
  } else {
    if (r >= 0) r = sd_bus_message_append(message, "a{sv}", 1, name, "b", value);
    if (r >= 0) r = sd_bus_message_append(message, "as", 0);
  }
  if (r >= 0) r = sd_bus_send(bus_, message, nullptr);
  sd_bus_message_unref(message);
  check(r, "cannot send a signal");
  roundTrip(bus_);
}

StandInLogind::StandInLogind(const std::string& busAddress) : StandInClient(busAddress) {
  sd_bus_slot* manager = nullptr;
  sd_bus_slot* session = nullptr;
  check(sd_bus_add_object_vtable(bus_, &manager, "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                 managerTable, this),
        "cannot serve the manager");
  check(sd_bus_add_object_vtable(bus_, &session, sessionPath, "org.freedesktop.login1.Session", sessionTable, this),
        "cannot serve the session");
  slots_ = {manager, session};
  own("org.freedesktop.login1");
  start();
}

StandInLogind::~StandInLogind() {
  {
    std::lock_guard lock(mutex_);
    for (auto* slot : slots_) sd_bus_slot_unref(slot);
  }
}

void StandInLogind::setActive(bool active) { active_ = active; }

int StandInLogind::getSession(sd_bus_message* message, void*, sd_bus_error* error) {
  const char* id = nullptr;
  if (const int r = sd_bus_message_read(message, "s", &id); r < 0) return r;
  if (std::string(id) != "7")
    return sd_bus_error_set(error, "org.freedesktop.login1.NoSuchSession", "No session by that id");
  return sd_bus_reply_method_return(message, "o", sessionPath);
}

int StandInLogind::getSessionByPID(sd_bus_message* message, void*, sd_bus_error*) {
  return sd_bus_reply_method_return(message, "o", sessionPath);
}

int StandInLogind::active(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* self,
                          sd_bus_error*) {
  return sd_bus_message_append(reply, "b", static_cast<int>(static_cast<StandInLogind*>(self)->active_.load()));
}

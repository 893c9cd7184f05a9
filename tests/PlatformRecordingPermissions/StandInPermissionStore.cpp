#include "StandInPermissionStore.hpp"

#include <chrono>
#include <stdexcept>
#include <string_view>

namespace {

const sd_bus_vtable storeTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Lookup", "ss", "a{sas}v", &StandInPermissionStore::lookup, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END,
};

}  // namespace

StandInPermissionStore::StandInPermissionStore(const std::string& busAddress, std::optional<Answers> microphone)
    : microphone_(std::move(microphone)) {
  // The bus's socket file appears a moment before it accepts connections,
  // and an earlier stand-in's name is let go a moment after it closed.
  int r = -1;
  for (int attempt = 0; attempt < 250 && r < 0; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    slot_ = sd_bus_slot_unref(slot_);
    bus_ = sd_bus_flush_close_unref(bus_);
    r = sd_bus_new(&bus_);
    if (r >= 0) r = sd_bus_set_address(bus_, busAddress.c_str());
    if (r >= 0) r = sd_bus_set_bus_client(bus_, 1);
    if (r >= 0) r = sd_bus_start(bus_);
    if (r >= 0)
      r = sd_bus_add_object_vtable(bus_, &slot_, "/org/freedesktop/impl/portal/PermissionStore",
                                   "org.freedesktop.impl.portal.PermissionStore", storeTable, this);
    if (r >= 0) r = sd_bus_request_name(bus_, "org.freedesktop.impl.portal.PermissionStore", 0);
  }
  if (r < 0) {
    sd_bus_slot_unref(slot_);
    sd_bus_flush_close_unref(bus_);
    throw std::runtime_error("the stand-in permission store could not start");
  }
  thread_ = std::thread([this] {
    while (!stopping_) {
      const int processed = sd_bus_process(bus_, nullptr);
      if (processed < 0) return;
      if (processed == 0) sd_bus_wait(bus_, 20'000);
    }
  });
}

StandInPermissionStore::~StandInPermissionStore() {
  stopping_ = true;
  thread_.join();
  sd_bus_slot_unref(slot_);
  sd_bus_flush_close_unref(bus_);
}

int StandInPermissionStore::lookup(sd_bus_message* call, void* self, sd_bus_error* error) {
  const auto& store = *static_cast<StandInPermissionStore*>(self);
  const char* table = nullptr;
  const char* id = nullptr;
  if (const int r = sd_bus_message_read(call, "ss", &table, &id); r < 0) return r;
  if (!store.microphone_ || std::string_view(table) != "devices" || std::string_view(id) != "microphone")
    return sd_bus_error_set(error, "org.freedesktop.portal.Error.NotFound", "No entry");
  sd_bus_message* reply = nullptr;
  int r = sd_bus_message_new_method_return(call, &reply);
  if (r >= 0) r = sd_bus_message_open_container(reply, 'a', "{sas}");
  for (const auto& [app, values] : *store.microphone_) {
    if (r >= 0) r = sd_bus_message_open_container(reply, 'e', "sas");
    if (r >= 0) r = sd_bus_message_append(reply, "s", app.c_str());
    if (r >= 0) r = sd_bus_message_open_container(reply, 'a', "s");
    for (const auto& value : values)
      if (r >= 0) r = sd_bus_message_append(reply, "s", value.c_str());
    if (r >= 0) r = sd_bus_message_close_container(reply);
    if (r >= 0) r = sd_bus_message_close_container(reply);
  }
  if (r >= 0) r = sd_bus_message_close_container(reply);
  if (r >= 0) r = sd_bus_message_append(reply, "v", "s", "");
  if (r >= 0) r = sd_bus_send(nullptr, reply, nullptr);
  sd_bus_message_unref(reply);
  return r;
}

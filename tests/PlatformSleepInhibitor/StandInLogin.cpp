#include "StandInLogin.hpp"

#include <fcntl.h>
#include <poll.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace {

const sd_bus_vtable managerTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Inhibit", "ssss", "h", &StandInLogin::inhibit, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END,
};

}  // namespace

StandInLogin::StandInLogin(const std::string& busAddress, bool refuse) : refuse_(refuse) {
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
  if (r >= 0) r = sd_bus_add_object_vtable(bus_, &slot_, "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                           managerTable, this);
  if (r >= 0) r = sd_bus_request_name(bus_, "org.freedesktop.login1", 0);
  if (r < 0) {
    sd_bus_slot_unref(slot_);
    sd_bus_flush_close_unref(bus_);
    throw std::runtime_error("the stand-in login service could not start");
  }
  thread_ = std::thread([this] { serve(); });
}

StandInLogin::~StandInLogin() {
  stopping_ = true;
  thread_.join();
  sd_bus_slot_unref(slot_);
  sd_bus_flush_close_unref(bus_);
  for (const auto& call : calls_) close(call.readEnd);
}

void StandInLogin::serve() {
  while (!stopping_) {
    const int r = sd_bus_process(bus_, nullptr);
    if (r > 0) continue;
    if (r < 0) return;
    sd_bus_wait(bus_, 20'000);
  }
}

int StandInLogin::inhibit(sd_bus_message* message, void* self, sd_bus_error* error) {
  auto& login = *static_cast<StandInLogin*>(self);
  if (login.refuse_) return sd_bus_error_set(error, SD_BUS_ERROR_ACCESS_DENIED, "Permission denied");
  const char *what, *who, *why, *mode;
  if (const int r = sd_bus_message_read(message, "ssss", &what, &who, &why, &mode); r < 0) return r;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return -errno;
  {
    // Noted before the answer, which the caller may act on at once.
    std::lock_guard lock(login.mutex_);
    login.calls_.push_back({what, who, why, mode, ends[0]});
  }
  const int r = sd_bus_reply_method_return(message, "h", ends[1]);
  close(ends[1]);  // the reply carries its own copy
  return r;
}

std::vector<StandInLogin::Call> StandInLogin::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

bool StandInLogin::isHeld(std::size_t index) const {
  pollfd watched{calls().at(index).readEnd, POLLIN, 0};
  // Nothing is ever written, so the read end wakes only on hang-up.
  return poll(&watched, 1, 0) == 0;
}

bool StandInLogin::waitReleased(std::size_t index) const {
  pollfd watched{calls().at(index).readEnd, POLLIN, 0};
  return poll(&watched, 1, 5000) == 1;
}

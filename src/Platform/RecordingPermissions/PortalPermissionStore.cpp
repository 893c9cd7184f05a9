#include "Platform/RecordingPermissions/PortalPermissionStore.hpp"

#include "Platform/SdBus/BusConnection.hpp"

#include <systemd/sd-bus.h>

#include <fstream>
#include <string_view>

namespace tolva::Platform {

namespace {

PermissionAnswer answerOf(std::string_view stored) {
  if (stored == "yes") return PermissionAnswer::allowed;
  if (stored == "no") return PermissionAnswer::denied;
  return PermissionAnswer::notAsked;
}

// Reads the "a{sas}" of a Lookup reply: the answer stored for `appId`.
PermissionAnswer findAnswer(sd_bus_message* reply, const std::string& appId) {
  auto answer = PermissionAnswer::notAsked;
  if (sd_bus_message_enter_container(reply, 'a', "{sas}") <= 0) return answer;
  while (sd_bus_message_enter_container(reply, 'e', "sas") > 0) {
    const char* app = nullptr;
    if (sd_bus_message_read(reply, "s", &app) < 0 || sd_bus_message_enter_container(reply, 'a', "s") <= 0)
      return PermissionAnswer::notAsked;
    const char* value = nullptr;
    bool first = true;
    while (sd_bus_message_read(reply, "s", &value) > 0) {
      if (first && appId == app) answer = answerOf(value);
      first = false;
    }
    sd_bus_message_exit_container(reply);
    sd_bus_message_exit_container(reply);
  }
  return answer;
}

}  // namespace

std::string sandboxedAppId(const std::filesystem::path& sandboxInfo) {
  std::ifstream file(sandboxInfo);
  std::string line;
  bool inApplication = false;
  while (std::getline(file, line)) {
    if (line.starts_with('[')) inApplication = line == "[Application]";
    else if (inApplication && line.starts_with("name=")) return line.substr(5);
  }
  return {};
}

PermissionAnswer portalMicrophoneAnswer(const std::string& busAddress, const std::string& appId) {
  if (appId.empty()) return PermissionAnswer::notAsked;
  try {
    BusConnection bus(busAddress);
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    const int r = sd_bus_call_method(bus.get(), "org.freedesktop.impl.portal.PermissionStore",
                                     "/org/freedesktop/impl/portal/PermissionStore",
                                     "org.freedesktop.impl.portal.PermissionStore", "Lookup", &error, &reply, "ss",
                                     "devices", "microphone");
    sd_bus_error_free(&error);
    // A table never written, or no store at all: nothing was asked yet.
    if (r < 0) return PermissionAnswer::notAsked;
    const auto answer = findAnswer(reply, appId);
    sd_bus_message_unref(reply);
    return answer;
  } catch (const BusError&) {
    return PermissionAnswer::notAsked;
  }
}

}  // namespace tolva::Platform

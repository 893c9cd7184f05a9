#include "Platform/RecordingPermissions/PipeWireReach.hpp"

#include <pipewire/pipewire.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tolva::Platform {

namespace {

// One round trip over a fresh connection: the objects it shows, then done.
struct Probe {
  pw_main_loop* loop = nullptr;
  int syncSeq = -1;
  bool refused = false;
  bool seesApplicationSound = false;

  static void onGlobal(void* data, uint32_t, uint32_t, const char* type, uint32_t, const spa_dict* props) {
    auto& probe = *static_cast<Probe*>(data);
    if (std::string_view(type) != PW_TYPE_INTERFACE_Node || !props) return;
    const char* mediaClass = spa_dict_lookup(props, PW_KEY_MEDIA_CLASS);
    if (!mediaClass) return;
    const std::string_view kind(mediaClass);
    if (kind == "Audio/Sink" || kind == "Stream/Output/Audio") probe.seesApplicationSound = true;
  }
  static void onDone(void* data, uint32_t id, int seq) {
    auto& probe = *static_cast<Probe*>(data);
    if (id == PW_ID_CORE && seq == probe.syncSeq) pw_main_loop_quit(probe.loop);
  }
  static void onError(void* data, uint32_t id, int, int res, const char*) {
    auto& probe = *static_cast<Probe*>(data);
    if (id != PW_ID_CORE) return;
    probe.refused = res == -EACCES || res == -EPERM;
    pw_main_loop_quit(probe.loop);
  }
  static void onTimeout(void* data, uint64_t) { pw_main_loop_quit(static_cast<Probe*>(data)->loop); }
};

bool isRefusal(int error) { return error == EACCES || error == EPERM; }

// Whether a socket the library tried to reach turned us away. Its own error
// names only the last place tried, usually the system folder, so each place
// is asked again: the runtime folder it takes from the environment, then the
// system one.
bool aSocketRefusesUs() {
  const char* remote = std::getenv("PIPEWIRE_REMOTE");
  const std::string name = remote && *remote ? remote : PW_DEFAULT_REMOTE;
  std::vector<std::filesystem::path> places;
  if (name.starts_with('/')) {
    places.emplace_back(name);
  } else {
    for (const char* variable : {"PIPEWIRE_RUNTIME_DIR", "XDG_RUNTIME_DIR", "USERPROFILE"})
      if (const char* folder = std::getenv(variable)) {
        places.push_back(std::filesystem::path(folder) / name);
        break;
      }
    places.push_back(std::filesystem::path("/run/pipewire") / name);
  }
  for (const auto& place : places) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (place.native().size() >= sizeof(address.sun_path)) continue;
    std::strcpy(address.sun_path, place.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) continue;
    const bool refused = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 &&
                         isRefusal(errno);
    close(fd);
    if (refused) return true;
  }
  return false;
}

}  // namespace

PipeWireReach reachPipeWire() {
  pw_init(nullptr, nullptr);
  Probe probe;
  probe.loop = pw_main_loop_new(nullptr);
  if (!probe.loop) return {};
  auto* loop = pw_main_loop_get_loop(probe.loop);
  auto* context = pw_context_new(loop, nullptr, 0);
  if (!context) {
    pw_main_loop_destroy(probe.loop);
    return {};
  }
  PipeWireReach reach;
  if (auto* core = pw_context_connect(context, nullptr, 0); !core) {
    reach.connection = aSocketRefusesUs() ? PipeWireReach::Connection::refused : PipeWireReach::Connection::absent;
  } else {
    static const pw_core_events coreEvents = [] {
      pw_core_events e{};
      e.version = PW_VERSION_CORE_EVENTS;
      e.done = Probe::onDone;
      e.error = Probe::onError;
      return e;
    }();
    static const pw_registry_events registryEvents = [] {
      pw_registry_events e{};
      e.version = PW_VERSION_REGISTRY_EVENTS;
      e.global = Probe::onGlobal;
      return e;
    }();
    spa_hook coreHook{}, registryHook{};
    pw_core_add_listener(core, &coreHook, &coreEvents, &probe);
    auto* registry = pw_core_get_registry(core, PW_VERSION_REGISTRY, 0);
    pw_registry_add_listener(registry, &registryHook, &registryEvents, &probe);
    probe.syncSeq = pw_core_sync(core, PW_ID_CORE, 0);
    // A daemon that never answers leaves us connected but seeing nothing.
    auto* timer = pw_loop_add_timer(loop, Probe::onTimeout, &probe);
    timespec timeout{2, 0};
    pw_loop_update_timer(loop, timer, &timeout, nullptr, false);
    pw_main_loop_run(probe.loop);
    pw_loop_destroy_source(loop, timer);
    spa_hook_remove(&registryHook);
    spa_hook_remove(&coreHook);
    pw_proxy_destroy(reinterpret_cast<pw_proxy*>(registry));
    pw_core_disconnect(core);
    reach.connection = probe.refused ? PipeWireReach::Connection::refused : PipeWireReach::Connection::connected;
    reach.seesApplicationSound = !probe.refused && probe.seesApplicationSound;
  }
  pw_context_destroy(context);
  pw_main_loop_destroy(probe.loop);
  return reach;
}

}  // namespace tolva::Platform

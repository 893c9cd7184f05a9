#include "PrivatePipeWire.hpp"

#include <cstdlib>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string folders(path);
  std::size_t start = 0;
  while (start <= folders.size()) {
    const auto end = std::min(folders.find(':', start), folders.size());
    if (access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

bool PrivatePipeWire::available() {
  for (const char* program : {"dbus-daemon", "pipewire", "wireplumber", "pipewire-pulse", "pactl", "pw-play",
                              "espeak-ng", "sox"})
    if (!onPath(program)) return false;
  return true;
}

void PrivatePipeWire::runToEnd(std::vector<std::string> arguments) {
  const auto name = arguments[0];
  const pid_t pid = spawn(std::move(arguments));
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(name + " failed");
}

// The session's services are stopped by its own end when a step here fails.
PrivatePipeWire::PrivatePipeWire() : session_("tolva-pipewire") {
  setenv("XDG_CONFIG_HOME", (session_.home() / ".config").c_str(), 1);
  setenv("XDG_STATE_HOME", (session_.home() / ".state").c_str(), 1);
  unsetenv("PIPEWIRE_LATENCY");
  unsetenv("PIPEWIRE_REMOTE");
  unsetenv("PULSE_SERVER");

  startIn(session_);
}

void PrivatePipeWire::startIn(PrivateSession& session) {
  const auto runtime = session.runtime();
  session.startService({"pipewire"});
  PrivateSession::waitFor(runtime / "pipewire-0", "pipewire");
  session.startService({"wireplumber"});
  session.startService({"pipewire-pulse"});
  PrivateSession::waitFor(runtime / "pulse" / "native", "pipewire-pulse");
  runToEnd({"pactl", "load-module", "module-null-sink", "sink_name=tolva-sink"});
  // A microphone that says what is played into its feed.
  runToEnd({"pactl", "load-module", "module-null-sink", "sink_name=tolva-mic-feed"});
  runToEnd({"pactl", "load-module", "module-remap-source", "master=tolva-mic-feed.monitor", "source_name=tolva-source"});
  runToEnd({"pactl", "set-default-sink", "tolva-sink"});
  runToEnd({"pactl", "set-default-source", "tolva-source"});
}
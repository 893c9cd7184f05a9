#pragma once
#include "Support/PrivateSession.hpp"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

// A PipeWire session of the test's own: pipewire, wireplumber and
// pipewire-pulse in a private session, with a null sink "tolva-sink" as the
// default output and a source "tolva-source" as the default input, which
// carries what is played into "tolva-mic-feed" two quanta (of 1,024 frames)
// later, the buffering of the remapping source. The process environment is
// pointed at it. Everything started is stopped by its process id.
class PrivatePipeWire {
 public:
  // True when every program the session needs is installed.
  static bool available();

  PrivatePipeWire();

  // Starts the services and the devices above in `session`, whose runtime
  // folder the environment already names.
  static void startIn(PrivateSession& session);

  const std::filesystem::path& root() const { return session_.root(); }
  // Starts a program in the session; its output is discarded.
  static pid_t spawn(std::vector<std::string> arguments) { return PrivateSession::spawn(std::move(arguments)); }
  // Runs a program to its end; throws when it fails.
  static void runToEnd(std::vector<std::string> arguments);

 private:
  PrivateSession session_;
};

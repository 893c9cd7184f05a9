#pragma once
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

// A PipeWire session of the test's own: a private session bus, pipewire,
// wireplumber and pipewire-pulse in a fresh runtime folder (0700), with a
// null sink "tolva-sink" as the default output and a source "tolva-source"
// as the default input, which carries what is played into "tolva-mic-feed"
// two quanta (of 1,024 frames) later, the buffering of the remapping source. The process environment is pointed
// at it. Everything started is stopped by its process id.
class PrivatePipeWire {
 public:
  // True when every program the session needs is installed.
  static bool available();

  PrivatePipeWire();
  ~PrivatePipeWire();
  PrivatePipeWire(const PrivatePipeWire&) = delete;
  PrivatePipeWire& operator=(const PrivatePipeWire&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // Starts a program in the session; its output is discarded.
  pid_t spawn(std::vector<std::string> arguments);
  // Runs a program to its end; throws when it fails.
  void runToEnd(std::vector<std::string> arguments);
  static void stop(pid_t pid);

 private:
  void start();
  std::filesystem::path root_;
  std::vector<pid_t> started_;
};

#pragma once
#include "Support/PrivateSession.hpp"

#include <filesystem>
#include <string>

// The desktop a user would run Tolva in, private to one test: an X server
// (Xvfb) on a display it picks itself, a session bus holding an unlocked
// Secret Service, and PipeWire with a null sink "tolva-sink" as the default
// output and a source "tolva-source" as the default microphone, which
// carries what is played into the sink "tolva-mic-feed". The application's
// data, settings and runtime folders lie in the session's temporary root.
// The process environment is pointed at all of it; everything started is
// stopped by its process id, last first.
class DesktopSession {
 public:
  // Why the session cannot be made on this machine (a program missing), or
  // empty when it can.
  static std::string missingProgram();

  DesktopSession();
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  const std::filesystem::path& root() const { return session_.root(); }
  const std::string& display() const { return display_; }

 private:
  void startXServer();

  PrivateSession session_;
  pid_t xServer_ = -1;
  std::string display_;
};

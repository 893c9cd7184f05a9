#pragma once
#include <grp.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

// Another user to test refusals with: tests can switch to it only as root.
inline constexpr uid_t nobodyUser = 65534;
inline bool canBecomeAnotherUser() { return geteuid() == 0; }

// Runs `body` in a child process as `nobodyUser` and returns the child's
// exit status; 100 when the switch failed. `body` keeps to plain system
// calls: the child of a threaded process may not use much else.
inline pid_t startAsNobody(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(nobodyUser) != 0 || setuid(nobodyUser) != 0) _exit(100);
    _exit(body());
  }
  return pid;
}

// A connected Unix socket to `path`, or -1.
inline int connectTo(const std::filesystem::path& path) {
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(socket);
    return -1;
  }
  return socket;
}

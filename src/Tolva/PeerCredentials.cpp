#include "Tolva/PeerCredentials.hpp"

#include <sys/socket.h>
#include <unistd.h>

namespace tolva::Tolva {

std::optional<uid_t> peerUserID(int socket) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof credentials)
    return std::nullopt;
  // An unconnected socket reports the overflow id rather than failing.
  if (credentials.pid == 0) return std::nullopt;
  return credentials.uid;
}

bool peerIsSameUser(int socket) {
  const auto uid = peerUserID(socket);
  return uid && *uid == geteuid();
}

}  // namespace tolva::Tolva

#pragma once
#include <sys/types.h>

#include <optional>

namespace tolva::Tolva {

// The user id of the process at the other end of a connected Unix socket,
// as the kernel recorded it when the connection was made; none when the
// kernel cannot tell (not a Unix socket, not connected).
std::optional<uid_t> peerUserID(int socket);

// Whether the peer of `socket` runs as this process's own (effective) user.
bool peerIsSameUser(int socket);

}  // namespace tolva::Tolva

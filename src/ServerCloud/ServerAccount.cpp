#include "ServerCloud/ServerAccount.hpp"

#include <arpa/inet.h>

namespace tolva::ServerCloud {

bool ServerAccount::isLocal() const {
  if (host.starts_with("/")) return true;
  if (host == "localhost") return true;
  in_addr v4{};
  if (::inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (::inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return false;
}

PlatformSecureStore::SecureItem ServerAccount::passwordItem() const {
  return {"Tolva cloud server", role + "@" + host + ":" + std::to_string(port) + "/" + database, false, std::nullopt};
}

}  // namespace tolva::ServerCloud

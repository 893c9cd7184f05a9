#pragma once
// An account of the cloud database server: where the server is and which
// database role the device logs in as. The role is the account: the server
// shows each role only its own rows. The password is never part of this
// value; it lives in the secret store under `passwordItem()`.
#include "Platform/SecureStore/SecureItem.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tolva::ServerCloud {

struct ServerAccount {
  // A host name or address, or the folder of the server's Unix socket
  // (a path starting with "/").
  std::string host;
  std::uint16_t port = 5432;
  std::string database;
  std::string role;
  // The certificate authority that signed the server's certificate; the
  // system's store when absent.
  std::optional<std::string> rootCertificate;

  // Whether the connection goes over the machine's own loopback or socket.
  bool isLocal() const;
  // Off the machine, the server must prove its name with a certificate and
  // the connection is encrypted; on it, plain connections are allowed.
  bool requiresTls() const { return !isLocal(); }
  // The secret-store item of this account's password, never synchronised.
  PlatformSecureStore::SecureItem passwordItem() const;

  bool operator==(const ServerAccount&) const = default;
};

}  // namespace tolva::ServerCloud

#pragma once
// One session with the cloud database server over libpq. Requests take their
// values as parameters, never spliced into the text; results come back in
// binary form, read by column type. Not safe from several threads at once:
// its owner serialises the requests.
#include "ServerCloud/ServerAccount.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

struct pg_conn;
struct pg_result;

namespace tolva::PlatformSecureStore {
class SecureStore;
}

namespace tolva::ServerCloud {

using Bytes = std::vector<std::uint8_t>;  // the same as Records::Bytes

// Debian's bundle of the system's certificate authorities (ca-certificates).
// libpq 15 does not look there by itself: without a root certificate named,
// it reads one from the user's home.
inline const std::filesystem::path systemCertificateAuthorities = "/etc/ssl/certs/ca-certificates.crt";

// libpq's keywords and values for logging in as `account`, without the
// password: off the machine, TLS that checks the server's name against the
// account's root certificate or else `authorities`. Throws
// ServerCloudError::cannotConnect when that is needed and `authorities` is
// not a file.
using ConnectionSettings = std::vector<std::pair<std::string, std::string>>;
ConnectionSettings connectionSettings(const ServerAccount& account,
                                      const std::filesystem::path& authorities = systemCertificateAuthorities);

// One parameter of a request: none (SQL NULL), a number, a text or bytes.
using SqlParameter = std::variant<std::monostate, std::int64_t, std::string, Bytes>;

// The rows of one answer. Columns are read by the type the request gave them
// (bigint, text, bytea, double precision, boolean); a NULL reads as none.
class ServerRows {
 public:
  explicit ServerRows(pg_result* result);
  ~ServerRows();
  ServerRows(ServerRows&& other) noexcept;
  ServerRows(const ServerRows&) = delete;
  ServerRows& operator=(const ServerRows&) = delete;
  ServerRows& operator=(ServerRows&&) = delete;

  int size() const;
  bool isNull(int row, int column) const;
  std::int64_t integer(int row, int column) const;
  std::string text(int row, int column) const;
  Bytes bytes(int row, int column) const;
  double real(int row, int column) const;
  bool boolean(int row, int column) const;

 private:
  std::string_view raw(int row, int column) const;
  pg_result* result_;
};

class ServerConnection {
 public:
  // Logs in as the account's role with the password from `secrets`; TLS
  // with a verified server name off the machine. ServerCloudError
  // passwordMissing or cannotConnect.
  static std::unique_ptr<ServerConnection> open(const ServerAccount& account,
                                                PlatformSecureStore::SecureStore& secrets);
  // Logs in with `password` as given (the check before a password is
  // stored). ServerCloudError::cannotConnect.
  static std::unique_ptr<ServerConnection> open(const ServerAccount& account, std::string_view password);
  // Logs in the ways libpq finds by itself (a password file, the peer's
  // user on a Unix socket) and, only when the server still asks for a
  // password, with the one `askPassword` answers: the server's
  // administrator. ServerCloudError::cannotConnect.
  static std::unique_ptr<ServerConnection> openAskingPassword(const ServerAccount& account,
                                                              const std::function<std::string()>& askPassword);
  // Logs in without a password (the server's own administrator over its
  // local socket). ServerCloudError::cannotConnect.
  static std::unique_ptr<ServerConnection> openLocal(const std::string& socketFolder, std::uint16_t port,
                                                     const std::string& database, const std::string& role);
  ~ServerConnection();
  ServerConnection(const ServerConnection&) = delete;
  ServerConnection& operator=(const ServerConnection&) = delete;

  // Runs one statement. ServerCloudError::requestFailed when the server
  // refuses it.
  ServerRows run(std::string_view sql, const std::vector<SqlParameter>& parameters = {});
  // Runs several statements without parameters (a schema).
  void runScript(std::string_view sql);
  // Runs `body` in one transaction: committed when it returns, rolled back
  // when it throws (the error passes on).
  template <class Body>
  auto transaction(Body&& body) {
    run("BEGIN");
    try {
      if constexpr (std::is_void_v<decltype(body())>) {
        body();
        run("COMMIT");
      } else {
        auto result = body();
        run("COMMIT");
        return result;
      }
    } catch (...) {
      rollBack();
      throw;
    }
  }
  // The identifier quoted for SQL text (role names in grants).
  std::string quoteIdentifier(std::string_view name) const;
  // Whether the session is still usable.
  bool isOpen() const;

 private:
  explicit ServerConnection(pg_conn* connection) : connection_(connection) {}
  static std::unique_ptr<ServerConnection> connect(const ConnectionSettings& settings);
  void rollBack() noexcept;

  pg_conn* connection_;
};

}  // namespace tolva::ServerCloud

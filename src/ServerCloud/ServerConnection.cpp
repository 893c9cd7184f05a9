#include "ServerCloud/ServerConnection.hpp"

#include "Platform/SecureStore/SecureStore.hpp"
#include "Platform/SecureStore/SecureStoreStatus.hpp"
#include "ServerCloud/ServerCloudError.hpp"

#include <libpq-fe.h>
#include <openssl/crypto.h>

#include <bit>
#include <utility>
#include <cstring>

namespace tolva::ServerCloud {
namespace {

std::int64_t bigEndian(std::string_view raw) {
  std::uint64_t value = 0;
  for (const auto byte : raw) value = (value << 8) | static_cast<std::uint8_t>(byte);
  return static_cast<std::int64_t>(value);
}

ServerCloudError requestFailed(const std::string& detail) {
  return ServerCloudError(ServerCloudError::Kind::requestFailed, detail);
}

// libpq's messages end in a line break and may run over several indented
// lines (one per address tried, and hints); they are told in one.
std::string oneLine(const char* message) {
  std::string line;
  for (const char* c = message ? message : ""; *c; ++c) {
    const bool space = *c == '\n' || *c == '\t' || *c == ' ';
    if (!space)
      line += *c;
    else if (!line.empty() && line.back() != ' ')
      line += ' ';
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

ServerCloudError cannotConnect(const std::string& detail) {
  return ServerCloudError(ServerCloudError::Kind::cannotConnect, detail);
}

// The server's notices ("already exists, skipping") are no one's business
// here; its errors come back as exceptions.
void ignoreNotice(void*, const char*) {}

// A login attempt; the caller checks its status and finishes it.
PGconn* attempt(const ConnectionSettings& settings) {
  std::vector<const char*> keywords;
  std::vector<const char*> values;
  for (const auto& [keyword, value] : settings) {
    keywords.push_back(keyword.c_str());
    values.push_back(value.c_str());
  }
  keywords.push_back(nullptr);
  values.push_back(nullptr);
  // Settings go as separate keywords and values: nothing in them is parsed
  // as a connection string.
  PGconn* connection = PQconnectdbParams(keywords.data(), values.data(), 0);
  if (!connection) throw cannotConnect("out of memory");
  PQsetNoticeProcessor(connection, ignoreNotice, nullptr);
  return connection;
}

// Settings with a password, wiped when they are done with.
struct LoginSettings {
  ConnectionSettings entries;
  ~LoginSettings() {
    for (auto& [keyword, value] : entries)
      if (keyword == "password") OPENSSL_cleanse(value.data(), value.size());
  }
};

}  // namespace

ServerRows::ServerRows(pg_result* result) : result_(result) {}
ServerRows::~ServerRows() {
  if (result_) PQclear(result_);
}
ServerRows::ServerRows(ServerRows&& other) noexcept : result_(std::exchange(other.result_, nullptr)) {}

int ServerRows::size() const { return PQntuples(result_); }
bool ServerRows::isNull(int row, int column) const { return PQgetisnull(result_, row, column) != 0; }

std::string_view ServerRows::raw(int row, int column) const {
  return {PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column))};
}

std::int64_t ServerRows::integer(int row, int column) const {
  const auto value = raw(row, column);
  if (value.size() != 8) throw requestFailed("a column read as bigint is not one");
  return bigEndian(value);
}

std::string ServerRows::text(int row, int column) const { return std::string(raw(row, column)); }

Bytes ServerRows::bytes(int row, int column) const {
  const auto value = raw(row, column);
  return Bytes(value.begin(), value.end());
}

double ServerRows::real(int row, int column) const {
  const auto value = raw(row, column);
  if (value.size() != 8) throw requestFailed("a column read as double precision is not one");
  return std::bit_cast<double>(static_cast<std::uint64_t>(bigEndian(value)));
}

bool ServerRows::boolean(int row, int column) const {
  const auto value = raw(row, column);
  return value.size() == 1 && value[0] != 0;
}

ConnectionSettings connectionSettings(const ServerAccount& account, const std::filesystem::path& authorities) {
  ConnectionSettings settings{
      {"host", account.host},
      {"port", std::to_string(account.port)},
      {"dbname", account.database},
      {"user", account.role},
      {"application_name", "tolva"},
      {"connect_timeout", "10"},
      // Off the machine: encrypted, and the server proves its name.
      {"sslmode", account.requiresTls() ? "verify-full" : "prefer"},
  };
  if (account.rootCertificate) {
    settings.emplace_back("sslrootcert", *account.rootCertificate);
  } else if (account.requiresTls()) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(authorities, error))
      throw cannotConnect("this computer has no certificate authorities at " + authorities.string() +
                          " to check the server's certificate with; name the server's root certificate instead");
    settings.emplace_back("sslrootcert", authorities.string());
  }
  return settings;
}

std::unique_ptr<ServerConnection> ServerConnection::connect(const ConnectionSettings& settings) {
  PGconn* connection = attempt(settings);
  if (PQstatus(connection) != CONNECTION_OK) {
    const auto message = oneLine(PQerrorMessage(connection));
    PQfinish(connection);
    throw cannotConnect(message);
  }
  return std::unique_ptr<ServerConnection>(new ServerConnection(connection));
}

std::unique_ptr<ServerConnection> ServerConnection::open(const ServerAccount& account,
                                                         PlatformSecureStore::SecureStore& secrets) {
  auto secret = secrets.read(account.passwordItem(), "");
  if (secret.status != PlatformSecureStore::SecureStoreStatus::success || !secret.data)
    throw ServerCloudError(ServerCloudError::Kind::passwordMissing, "");
  std::string password(secret.data->begin(), secret.data->end());
  OPENSSL_cleanse(secret.data->data(), secret.data->size());
  struct Wipe {
    std::string& text;
    ~Wipe() { OPENSSL_cleanse(text.data(), text.size()); }
  } wipe{password};
  return open(account, password);
}

std::unique_ptr<ServerConnection> ServerConnection::open(const ServerAccount& account, std::string_view password) {
  // The password lives only as long as the login, and is wiped after it.
  LoginSettings settings{connectionSettings(account)};
  settings.entries.emplace_back("password", std::string(password));
  return connect(settings.entries);
}

std::unique_ptr<ServerConnection> ServerConnection::openAskingPassword(
    const ServerAccount& account, const std::function<std::string()>& askPassword) {
  LoginSettings settings{connectionSettings(account)};
  PGconn* first = attempt(settings.entries);
  if (PQstatus(first) == CONNECTION_OK) return std::unique_ptr<ServerConnection>(new ServerConnection(first));
  const bool needsPassword = PQconnectionNeedsPassword(first) != 0;
  const auto message = oneLine(PQerrorMessage(first));
  PQfinish(first);
  if (!needsPassword) throw cannotConnect(message);
  std::string password = askPassword();
  settings.entries.emplace_back("password", password);
  OPENSSL_cleanse(password.data(), password.size());
  return connect(settings.entries);
}

std::unique_ptr<ServerConnection> ServerConnection::openLocal(const std::string& socketFolder, std::uint16_t port,
                                                              const std::string& database, const std::string& role) {
  return connect({{"host", socketFolder},
                  {"port", std::to_string(port)},
                  {"dbname", database},
                  {"user", role},
                  {"application_name", "tolva"}});
}

ServerConnection::~ServerConnection() { PQfinish(connection_); }

bool ServerConnection::isOpen() const { return PQstatus(connection_) == CONNECTION_OK; }

ServerRows ServerConnection::run(std::string_view sql, const std::vector<SqlParameter>& parameters) {
  std::vector<std::string> texts(parameters.size());
  std::vector<const char*> values(parameters.size(), nullptr);
  std::vector<int> lengths(parameters.size(), 0);
  std::vector<int> formats(parameters.size(), 0);
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (const auto* number = std::get_if<std::int64_t>(&parameters[i])) {
      texts[i] = std::to_string(*number);
      values[i] = texts[i].c_str();
    } else if (const auto* text = std::get_if<std::string>(&parameters[i])) {
      values[i] = text->c_str();
    } else if (const auto* bytes = std::get_if<Bytes>(&parameters[i])) {
      static const char empty = 0;
      values[i] = bytes->empty() ? &empty : reinterpret_cast<const char*>(bytes->data());
      lengths[i] = static_cast<int>(bytes->size());
      formats[i] = 1;
    }
  }
  const std::string statement(sql);
  PGresult* result = PQexecParams(connection_, statement.c_str(), static_cast<int>(parameters.size()), nullptr,
                                  values.data(), lengths.data(), formats.data(), 1);
  const auto status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    const auto message = oneLine(result ? PQresultErrorMessage(result) : PQerrorMessage(connection_));
    if (result) PQclear(result);
    throw requestFailed(message);
  }
  return ServerRows(result);
}

void ServerConnection::runScript(std::string_view sql) {
  const std::string script(sql);
  PGresult* result = PQexec(connection_, script.c_str());
  const auto status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
  const auto message = oneLine(result ? PQresultErrorMessage(result) : PQerrorMessage(connection_));
  if (result) PQclear(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw requestFailed(message);
}

void ServerConnection::rollBack() noexcept {
  if (PGresult* result = PQexec(connection_, "ROLLBACK")) PQclear(result);
}

std::string ServerConnection::quoteIdentifier(std::string_view name) const {
  char* quoted = PQescapeIdentifier(connection_, name.data(), name.size());
  if (!quoted) throw requestFailed(oneLine(PQerrorMessage(connection_)));
  std::string result(quoted);
  PQfreemem(quoted);
  return result;
}

}  // namespace tolva::ServerCloud

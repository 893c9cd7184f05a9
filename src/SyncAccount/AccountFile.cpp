#include "SyncAccount/AccountFile.hpp"

#include "TolvaCore/PrivateFiles.hpp"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace tolva::SyncAccount {

namespace fs = std::filesystem;
using ServerCloud::ServerAccount;

namespace {

// An account is a few short lines; anything longer is not one.
constexpr std::size_t largestFile = 64 * 1024;

std::optional<std::string> plainText(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  auto text = found->get<std::string>();
  // libpq takes its settings as C strings: a NUL would cut a value short.
  if (text.empty() || text.find('\0') != std::string::npos) return std::nullopt;
  return text;
}

// Closes the descriptor when reading ends, whichever way.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

fs::path accountFilePath() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
    return fs::path(xdg) / "Tolva" / "sync-server.json";
  const char* home = std::getenv("HOME");
  if (!home || *home != '/') throw std::runtime_error("no home folder to keep the sync server account in");
  return fs::path(home) / ".config" / "Tolva" / "sync-server.json";
}

AccountFileReading readAccountFile(const fs::path& file) {
  // Not following a link, and not waiting on a pipe someone put there.
  const Descriptor opened{::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  if (opened.fd < 0) {
    if (errno == ENOENT) return {AccountFileState::absent, std::nullopt};
    if (errno == ELOOP) return {AccountFileState::notRegularFile, std::nullopt};
    return {AccountFileState::unreadable, std::nullopt};
  }
  struct stat status {};
  if (::fstat(opened.fd, &status) != 0) return {AccountFileState::unreadable, std::nullopt};
  if (!S_ISREG(status.st_mode)) return {AccountFileState::notRegularFile, std::nullopt};
  if (status.st_uid != ::geteuid()) return {AccountFileState::notOwned, std::nullopt};
  if ((status.st_mode & 077) != 0) return {AccountFileState::notPrivate, std::nullopt};
  if (static_cast<std::size_t>(status.st_size) > largestFile) return {AccountFileState::malformed, std::nullopt};

  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(opened.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {AccountFileState::unreadable, std::nullopt};
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > largestFile) return {AccountFileState::malformed, std::nullopt};
  }
  auto account = parseAccountText(text);
  if (!account) return {AccountFileState::malformed, std::nullopt};
  return {AccountFileState::signedIn, std::move(account)};
}

std::string ignoredReason(const fs::path& file, AccountFileState state) {
  const auto ignored = "The sync server account in " + file.string() + " is ignored: ";
  switch (state) {
    case AccountFileState::signedIn:
    case AccountFileState::absent:
      return {};
    case AccountFileState::notRegularFile:
      return ignored + "it is not a plain file.";
    case AccountFileState::notOwned:
      return ignored + "it belongs to another user.";
    case AccountFileState::notPrivate:
      return ignored + "others may read or change it (its mode must be 0600).";
    case AccountFileState::unreadable:
      return ignored + "it cannot be read.";
    case AccountFileState::malformed:
      return ignored + "it does not hold an account.";
  }
  return {};
}

std::string accountText(const ServerAccount& account) {
  nlohmann::json object{{"host", account.host},
                        {"port", account.port},
                        {"database", account.database},
                        {"role", account.role}};
  if (account.rootCertificate) object["rootCertificate"] = *account.rootCertificate;
  return object.dump(2) + "\n";
}

std::optional<ServerAccount> parseAccountText(std::string_view text) {
  // Without exceptions: a parse error's message quotes the text it read.
  const auto object = nlohmann::json::parse(text, nullptr, false);
  if (object.is_discarded() || !object.is_object()) return std::nullopt;
  auto host = plainText(object, "host");
  auto database = plainText(object, "database");
  auto role = plainText(object, "role");
  const auto port = object.find("port");
  if (!host || !database || !role || port == object.end() || !port->is_number_unsigned()) return std::nullopt;
  const auto number = port->get<std::uint64_t>();
  if (number < 1 || number > 65535) return std::nullopt;
  ServerAccount account{std::move(*host), static_cast<std::uint16_t>(number), std::move(*database), std::move(*role),
                        std::nullopt};
  if (const auto root = object.find("rootCertificate"); root != object.end() && !root->is_null()) {
    auto path = plainText(object, "rootCertificate");
    if (!path || !fs::path(*path).is_absolute()) return std::nullopt;
    account.rootCertificate = std::move(*path);
  }
  return account;
}

void writeAccountFile(const fs::path& file, const ServerAccount& account) {
  TolvaCore::createPrivateFolders(file.parent_path());
  TolvaCore::writePrivateFileAtomically(file, accountText(account));
}

}  // namespace tolva::SyncAccount

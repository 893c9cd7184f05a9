#pragma once
// The sync server account this computer's user signed in to, kept where the
// system would keep its cloud sign-in: one small JSON file in the user's
// configuration folder with where the server is and which role logs in. The
// password is never in it; it stays in the Secret Service under the
// account's `passwordItem()`.
#include "ServerCloud/ServerAccount.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tolva::SyncAccount {

// "sync-server.json" beside the preferences: in $XDG_CONFIG_HOME/Tolva, else
// ~/.config/Tolva. Throws std::runtime_error when neither names an absolute
// folder.
std::filesystem::path accountFilePath();

// What reading the file found. Only `signedIn` carries an account; every
// other state means "not signed in".
enum class AccountFileState {
  signedIn,
  absent,
  notRegularFile,  // a link, folder, pipe or device
  notOwned,        // another user's file
  notPrivate,      // others may read or change it
  unreadable,
  malformed,       // not the JSON of an account
};

struct AccountFileReading {
  AccountFileState state = AccountFileState::absent;
  std::optional<ServerCloud::ServerAccount> account;
};

// Reads the file without following a link. A file that is not a regular
// file owned by this user with no permissions for others is not read at
// all: whoever could change it could point the password at their own
// server. Never throws.
AccountFileReading readAccountFile(const std::filesystem::path& file);

// One line saying why `file` was ignored, naming the file but never its
// content; empty for `signedIn` and `absent`.
std::string ignoredReason(const std::filesystem::path& file, AccountFileState state);

// The file's text: {"database", "host", "port", "role"} and
// "rootCertificate" when the account has one.
std::string accountText(const ServerCloud::ServerAccount& account);
// The account in `text`; none unless every field is there with its type:
// non-empty texts without NUL, a port from 1 to 65535, and an absolute root
// certificate path when one is named. Other keys are passed over.
std::optional<ServerCloud::ServerAccount> parseAccountText(std::string_view text);

// Writes the file in one step, 0600 in a 0700 folder whatever the umask.
// Throws std::system_error or std::filesystem::filesystem_error.
void writeAccountFile(const std::filesystem::path& file, const ServerCloud::ServerAccount& account);

}  // namespace tolva::SyncAccount

#pragma once
// Signing this computer's user in to a sync server and out again: the
// account file and the password in the secret store change together.
#include "Platform/SecureStore/SecureStore.hpp"
#include "ServerCloud/ServerAccount.hpp"

#include <filesystem>
#include <string>

namespace tolva::SyncAccount {

// Logs in to the server as `account` with `password` and, only when the
// server accepts and the role may use the sync tables, keeps the password
// under the account's `passwordItem()` in `secrets` and writes `file`. An
// account signed in before is replaced and its password dropped. Throws
// SyncAccountError certificateMissing, loginRefused, notAnAccount or
// keyringFailed with nothing saved; a failure to write the file
// (std::system_error, std::filesystem::filesystem_error) takes the new
// password out again. Blocks for the login.
void signIn(const ServerCloud::ServerAccount& account, const std::string& password,
            PlatformSecureStore::SecureStore& secrets, const std::filesystem::path& file);

enum class SignOutResult { signedOut, wasNotSignedIn };

// Drops the signed-in account's password from `secrets`, then removes
// `file`; a file that is there but ignored is removed too. Throws
// SyncAccountError::keyringFailed with the file kept when the password
// cannot be dropped, so that signing out can be tried again.
SignOutResult signOut(PlatformSecureStore::SecureStore& secrets, const std::filesystem::path& file);

}  // namespace tolva::SyncAccount

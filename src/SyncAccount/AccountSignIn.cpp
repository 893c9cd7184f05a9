#include "SyncAccount/AccountSignIn.hpp"

#include "Platform/SecureStore/SecureStoreStatus.hpp"
#include "ServerCloud/ServerCloudError.hpp"
#include "ServerCloud/ServerConnection.hpp"
#include "SyncAccount/AccountFile.hpp"
#include "SyncAccount/SyncAccountError.hpp"

namespace tolva::SyncAccount {

namespace fs = std::filesystem;
using PlatformSecureStore::SecureStoreStatus::itemNotFound;
using PlatformSecureStore::SecureStoreStatus::success;
using ServerCloud::ServerAccount;

namespace {

void dropPassword(PlatformSecureStore::SecureStore& secrets, const ServerAccount& account) {
  const auto status = secrets.remove(account.passwordItem());
  if (status != success && status != itemNotFound)
    throw SyncAccountError(SyncAccountError::Kind::keyringFailed,
                           "The keyring did not let the password be changed (status " + std::to_string(status) + ").");
}

}  // namespace

void signIn(const ServerAccount& account, const std::string& password, PlatformSecureStore::SecureStore& secrets,
            const fs::path& file) {
  if (account.rootCertificate && !fs::is_regular_file(*account.rootCertificate))
    throw SyncAccountError(SyncAccountError::Kind::certificateMissing,
                           "The root certificate " + *account.rootCertificate + " is not a file.");
  const bool checksWithSystemAuthorities = account.requiresTls() && !account.rootCertificate;
  if (checksWithSystemAuthorities && !fs::is_regular_file(ServerCloud::systemCertificateAuthorities))
    throw SyncAccountError(SyncAccountError::Kind::certificateMissing,
                           "This computer has no certificate authorities at " +
                               ServerCloud::systemCertificateAuthorities.string() +
                               " to check the server with: install ca-certificates, or give the server's own with "
                               "--root-certificate FILE.");
  std::unique_ptr<ServerCloud::ServerConnection> session;
  try {
    session = ServerCloud::ServerConnection::open(account, password);
  } catch (const ServerCloud::ServerCloudError& error) {
    throw SyncAccountError(SyncAccountError::Kind::loginRefused,
                           "The server did not let " + account.role + " in: " + error.detail());
  }
  // A role that logs in but was never admitted, or a database without the
  // tables, would only fail later, at every sync.
  try {
    session->run("SELECT 1 FROM tolva.zones LIMIT 1");
  } catch (const ServerCloud::ServerCloudError& error) {
    throw SyncAccountError(SyncAccountError::Kind::notAnAccount,
                           "The server lets " + account.role + " in, but it cannot use Tolva's tables in " +
                               account.database + " (" + error.detail() +
                               "); ask the server's administrator to admit it.");
  }

  const auto before = readAccountFile(file);
  const auto item = account.passwordItem();
  // The item is replaced: adding over an existing one is refused.
  dropPassword(secrets, account);
  const auto added = secrets.add(item, {PlatformSecureStore::Accessibility::afterFirstUnlockThisDeviceOnly, false},
                                 std::span(reinterpret_cast<const std::uint8_t*>(password.data()), password.size()));
  if (added != success)
    throw SyncAccountError(SyncAccountError::Kind::keyringFailed,
                           "The keyring did not keep the password (status " + std::to_string(added) + ").");
  try {
    writeAccountFile(file, account);
  } catch (...) {
    secrets.remove(item);
    throw;
  }
  if (before.account && before.account->passwordItem() != item) secrets.remove(before.account->passwordItem());
}

SignOutResult signOut(PlatformSecureStore::SecureStore& secrets, const fs::path& file) {
  const auto reading = readAccountFile(file);
  if (reading.state == AccountFileState::absent) return SignOutResult::wasNotSignedIn;
  if (reading.account) dropPassword(secrets, *reading.account);
  fs::remove(file);
  return reading.account ? SignOutResult::signedOut : SignOutResult::wasNotSignedIn;
}

}  // namespace tolva::SyncAccount

// tolva-sync-account: signs this computer's user in to a sync server, shows
// the account signed in, and signs out; the application syncs over the
// account signed in here. Exit codes: 0 done, 1 refused or failed (one line
// on standard error says why), 2 usage.
#include "Platform/SecureStore/LocalAuthentication.hpp"
#include "Platform/SecureStore/SecretServiceStore.hpp"
#include "SyncAccount/AccountCommand.hpp"
#include "SyncAccount/AccountFile.hpp"
#include "SyncAccount/AccountSignIn.hpp"
#include "SyncAccount/CommandMain.hpp"
#include "SyncAccount/PasswordPrompt.hpp"

#include <openssl/crypto.h>

#include <iostream>
#include <string>

using namespace tolva;
using namespace tolva::SyncAccount;

namespace {

// The password item asks for no presence, so nothing here ever prompts.
struct NoPresence final : PlatformSecureStore::LocalAuthentication {
  std::int32_t canAuthenticate() override { return PlatformSecureStore::AuthenticationStatus::notInteractive; }
  std::int32_t authenticate(const std::string&) override {
    return PlatformSecureStore::AuthenticationStatus::notInteractive;
  }
};

std::string where(const ServerCloud::ServerAccount& account) {
  return account.role + " to the database " + account.database + " at " + account.host + " port " +
         std::to_string(account.port);
}

int signInWith(ServerCloud::ServerAccount account, PlatformSecureStore::SecureStore& secrets) {
  if (account.rootCertificate)
    account.rootCertificate = std::filesystem::absolute(*account.rootCertificate).lexically_normal().string();
  std::string password = readPassword("Password for " + account.role + " on " + account.host + ": ");
  struct Wipe {
    std::string& text;
    ~Wipe() { OPENSSL_cleanse(text.data(), text.size()); }
  } wipe{password};
  if (password.empty()) {
    std::cerr << "tolva-sync-account: no password was given, so nothing was saved.\n";
    return refused;
  }
  signIn(account, password, secrets, accountFilePath());
  std::cout << "Signed in as " << where(account) << ".\n";
  return done;
}

int show() {
  const auto file = accountFilePath();
  const auto reading = readAccountFile(file);
  if (reading.account) {
    std::cout << "Signed in as " << where(*reading.account) << ".\n";
    if (reading.account->rootCertificate)
      std::cout << "The server's certificate is checked against " << *reading.account->rootCertificate << ".\n";
    return done;
  }
  if (reading.state != AccountFileState::absent) {
    std::cerr << "tolva-sync-account: " << ignoredReason(file, reading.state) << '\n';
    return refused;
  }
  std::cout << "Not signed in to a sync server.\n";
  return done;
}

int signOutOf(PlatformSecureStore::SecureStore& secrets) {
  const auto result = signOut(secrets, accountFilePath());
  std::cout << (result == SignOutResult::signedOut ? "Signed out of the sync server.\n"
                                                   : "Not signed in to a sync server.\n");
  return done;
}

}  // namespace

int main(int argc, char* argv[]) {
  return commandMain("tolva-sync-account", accountCommandUsage, argc, argv, parseAccountCommand,
                     [](const AccountCommand& command) {
                       NoPresence presence;
                       PlatformSecureStore::SecretServiceStore secrets(presence);
                       if (const auto* signIn = std::get_if<SignInCommand>(&command))
                         return signInWith(signIn->account, secrets);
                       if (std::holds_alternative<ShowCommand>(command)) return show();
                       return signOutOf(secrets);
                     });
}

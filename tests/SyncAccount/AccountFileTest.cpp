// The account file's rules: only a private regular file of this user that
// holds a whole account signs the computer in; anything else reads as not
// signed in, with a reason that never repeats the file's content.
#include "Support/TempFolder.hpp"
#include "SyncAccount/AccountFile.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>

namespace tolva::SyncAccount {
namespace {

namespace fs = std::filesystem;
using ServerCloud::ServerAccount;

const ServerAccount account{"db.example.org", 6432, "tolva", "clinic_7", "/etc/tolva/root.pem"};
const std::string goodText = accountText(account);

void write(const fs::path& file, const std::string& text, fs::perms mode = fs::perms::owner_read |
                                                                          fs::perms::owner_write) {
  std::ofstream(file, std::ios::trunc) << text;
  fs::permissions(file, mode, fs::perm_options::replace);
}

TEST(AccountFileTest, OnlyAPrivateFileOfThisUserWithAWholeAccountSignsIn) {
  TempFolder folder;
  const fs::path file = folder.path() / "sync-server.json";
  struct Case {
    const char* name;
    std::function<void()> make;
    AccountFileState state;
  };
  const auto other = fs::perms::owner_read | fs::perms::owner_write;
  const Case cases[] = {
      {"missing", [] {}, AccountFileState::absent},
      {"good", [&] { write(file, goodText); }, AccountFileState::signedIn},
      {"not JSON", [&] { write(file, "{\"host\": \"secret-host\", "); }, AccountFileState::malformed},
      {"a list", [&] { write(file, "[1, 2]"); }, AccountFileState::malformed},
      {"readable by the group", [&] { write(file, goodText, other | fs::perms::group_read); },
       AccountFileState::notPrivate},
      {"readable by all", [&] { write(file, goodText, other | fs::perms::others_read); },
       AccountFileState::notPrivate},
      {"writable by all", [&] { write(file, goodText, other | fs::perms::others_write); },
       AccountFileState::notPrivate},
      {"a link to a good file",
       [&] {
         write(folder.path() / "elsewhere.json", goodText);
         fs::create_symlink(folder.path() / "elsewhere.json", file);
       },
       AccountFileState::notRegularFile},
      {"a folder", [&] { fs::create_directory(file); }, AccountFileState::notRegularFile},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, AccountFileState::notRegularFile},
      {"too long to be an account", [&] { write(file, std::string(70'000, ' ') + goodText); },
       AccountFileState::malformed},
  };
  for (const auto& c : cases) {
    fs::remove_all(file);
    c.make();
    const auto reading = readAccountFile(file);
    EXPECT_EQ(reading.state, c.state) << c.name;
    EXPECT_EQ(reading.account.has_value(), c.state == AccountFileState::signedIn) << c.name;
    if (reading.account) {
      EXPECT_EQ(*reading.account, account) << c.name;
    }
    const auto reason = ignoredReason(file, reading.state);
    EXPECT_EQ(reason.empty(), c.state == AccountFileState::signedIn || c.state == AccountFileState::absent) << c.name;
    EXPECT_EQ(reason.find("secret-host"), std::string::npos) << c.name << ": the reason quotes the file";
    EXPECT_EQ(reason.find('\n'), std::string::npos) << c.name;
  }
}

TEST(AccountFileTest, AnotherUsersFileIsNotRead) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  TempFolder folder;
  const fs::path file = folder.path() / "sync-server.json";
  write(file, goodText);
  ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
  EXPECT_EQ(readAccountFile(file).state, AccountFileState::notOwned);
}

TEST(AccountFileTest, TheTextHoldsEveryFieldWithItsType) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<ServerAccount> account;
  };
  const Case cases[] = {
      {"every field", R"({"host":"h","port":5433,"database":"d","role":"r","rootCertificate":"/c.pem"})",
       ServerAccount{"h", 5433, "d", "r", "/c.pem"}},
      {"no certificate, another key passed over", R"({"host":"/run/pg","port":1,"database":"d","role":"r","x":1})",
       ServerAccount{"/run/pg", 1, "d", "r", std::nullopt}},
      {"a null certificate", R"({"host":"h","port":5432,"database":"d","role":"r","rootCertificate":null})",
       ServerAccount{"h", 5432, "d", "r", std::nullopt}},
      {"no role", R"({"host":"h","port":5432,"database":"d"})", std::nullopt},
      {"no port", R"({"host":"h","database":"d","role":"r"})", std::nullopt},
      {"an empty host", R"({"host":"","port":5432,"database":"d","role":"r"})", std::nullopt},
      {"a port as text", R"({"host":"h","port":"5432","database":"d","role":"r"})", std::nullopt},
      {"port 0", R"({"host":"h","port":0,"database":"d","role":"r"})", std::nullopt},
      {"port 65536", R"({"host":"h","port":65536,"database":"d","role":"r"})", std::nullopt},
      {"a negative port", R"({"host":"h","port":-1,"database":"d","role":"r"})", std::nullopt},
      {"a NUL in the role", "{\"host\":\"h\",\"port\":5432,\"database\":\"d\",\"role\":\"r\\u0000x\"}", std::nullopt},
      {"a relative certificate", R"({"host":"h","port":5432,"database":"d","role":"r","rootCertificate":"c.pem"})",
       std::nullopt},
      {"a certificate as a number", R"({"host":"h","port":5432,"database":"d","role":"r","rootCertificate":7})",
       std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseAccountText(c.text), c.account) << c.name;
  for (const auto& c : cases) {
    if (!c.account) continue;
    EXPECT_EQ(parseAccountText(accountText(*c.account)), c.account) << c.name << " written and read";
  }
}

TEST(AccountFileTest, TheFileIsWrittenPrivateWhateverTheUmask) {
  TempFolder folder;
  const fs::path file = folder.path() / "config" / "Tolva" / "sync-server.json";
  const mode_t before = ::umask(0);
  writeAccountFile(file, account);
  ::umask(before);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);
  EXPECT_EQ(readAccountFile(file).account, account);
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1) << "no temporary file is left";
}

TEST(AccountFileTest, TheFileLivesBesideThePreferences) {
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
  const std::string config = savedConfig ? savedConfig : "";
  setenv("HOME", "/home/ana", 1);
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(accountFilePath(), fs::path("/cfg/Tolva/sync-server.json"));
  setenv("XDG_CONFIG_HOME", "relative", 1);
  EXPECT_EQ(accountFilePath(), fs::path("/home/ana/.config/Tolva/sync-server.json")) << "a relative folder is passed over";
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(accountFilePath(), fs::path("/home/ana/.config/Tolva/sync-server.json"));
  setenv("HOME", "", 1);
  EXPECT_THROW(accountFilePath(), std::runtime_error);
  setenv("HOME", savedHome.c_str(), 1);
  if (savedConfig) setenv("XDG_CONFIG_HOME", config.c_str(), 1);
}

}  // namespace
}  // namespace tolva::SyncAccount

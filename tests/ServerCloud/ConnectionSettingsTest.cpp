// How a login reaches the server: off the machine, TLS that checks the
// server's name against the account's root certificate or the system's
// certificate authorities (libpq 15 would otherwise look in the home); on
// it, no certificate at all.
#include "ServerCloud/ServerCloudError.hpp"
#include "ServerCloud/ServerConnection.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace tolva::ServerCloud {
namespace {

std::map<std::string, std::string> asMap(const ConnectionSettings& settings) {
  std::map<std::string, std::string> map;
  for (const auto& [keyword, value] : settings) EXPECT_TRUE(map.emplace(keyword, value).second) << keyword;
  return map;
}

TEST(ConnectionSettingsTest, OffTheMachineTheServerIsCheckedAgainstTheAccountsOrTheSystemsAuthorities) {
  TempFolder folder;
  const auto authorities = folder.path() / "ca-certificates.crt";
  std::ofstream(authorities) << "certificates";
  struct Case {
    const char* name;
    ServerAccount account;
    std::string sslmode;
    std::optional<std::string> rootCertificate;
  };
  const Case cases[] = {
      {"a remote server", {"db.example.org", 5432, "tolva", "r", std::nullopt}, "verify-full", authorities.string()},
      {"a remote server with its own authority", {"10.0.0.7", 5432, "tolva", "r", "/etc/tolva/root.pem"},
       "verify-full", "/etc/tolva/root.pem"},
      {"a Unix socket", {"/run/postgresql", 5432, "tolva", "r", std::nullopt}, "prefer", std::nullopt},
      {"the loopback address", {"127.0.0.1", 5432, "tolva", "r", std::nullopt}, "prefer", std::nullopt},
      {"localhost", {"localhost", 5432, "tolva", "r", std::nullopt}, "prefer", std::nullopt},
  };
  for (const auto& c : cases) {
    auto settings = asMap(connectionSettings(c.account, authorities));
    EXPECT_EQ(settings["host"], c.account.host) << c.name;
    EXPECT_EQ(settings["user"], "r") << c.name;
    EXPECT_EQ(settings["dbname"], "tolva") << c.name;
    EXPECT_EQ(settings["sslmode"], c.sslmode) << c.name;
    EXPECT_EQ(settings.contains("sslrootcert") ? std::optional(settings["sslrootcert"]) : std::nullopt,
              c.rootCertificate)
        << c.name;
    EXPECT_FALSE(settings.contains("password")) << c.name;
  }
}

TEST(ConnectionSettingsTest, MissingSystemAuthoritiesFailARemoteLoginInOneLineAndNoOther) {
  TempFolder folder;
  const auto absent = folder.path() / "absent.crt";
  try {
    connectionSettings({"db.example.org", 5432, "tolva", "r", std::nullopt}, absent);
    FAIL() << "a remote server would be trusted unchecked";
  } catch (const ServerCloudError& error) {
    EXPECT_EQ(error.kind(), ServerCloudError::Kind::cannotConnect);
    EXPECT_NE(error.detail().find(absent.string()), std::string::npos) << error.detail();
    EXPECT_EQ(error.detail().find('\n'), std::string::npos);
  }
  EXPECT_NO_THROW(connectionSettings({"db.example.org", 5432, "tolva", "r", "/etc/tolva/root.pem"}, absent));
  EXPECT_NO_THROW(connectionSettings({"/run/postgresql", 5432, "tolva", "r", std::nullopt}, absent));
}

}  // namespace
}  // namespace tolva::ServerCloud

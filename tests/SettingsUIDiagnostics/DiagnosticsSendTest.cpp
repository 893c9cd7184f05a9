#include "AppCore/DiagnosticsService.hpp"
#include "FakeSystemFacts.hpp"
#include "SettingsUI/DiagnosticsModel.hpp"
#include "Support/FixtureCommand.hpp"
#include "Support/PrivateSession.hpp"
#include "Support/TempFolder.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace tolva;
using Kind = SettingsUI::DiagnosticsPhase::Kind;

// The maker's endpoint stand-in: diagnostics_server.py with a certificate
// made for 127.0.0.1, stopped by its process id.
class DiagnosticsEndpoint {
 public:
  explicit DiagnosticsEndpoint(int status) {
    const auto dir = folder_.path().string();
    runFixtureCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                      "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " + dir + "/key.pem -out " +
                      dir + "/cert.pem");
    const auto portFile = folder_.path() / "port";
    pid_ = PrivateSession::spawn({"python3", std::string(TOLVA_SOURCE_DIR) + "/tests/SettingsUIDiagnostics/diagnostics_server.py",
                                  dir + "/cert.pem", dir + "/key.pem", portFile.string(), received().string(),
                                  std::to_string(status)});
    PrivateSession::waitFor(portFile, "the diagnostics endpoint");
    std::ifstream(portFile) >> port_;
  }
  ~DiagnosticsEndpoint() { PrivateSession::stop(pid_); }

  std::string url(const char* scheme = "https") const { return std::string(scheme) + "://127.0.0.1:" + port_; }
  std::filesystem::path certificate() const { return folder_.path() / "cert.pem"; }
  std::vector<std::string> reports() const {
    std::vector<std::string> lines;
    std::ifstream file(received());
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

 private:
  std::filesystem::path received() const { return folder_.path() / "received"; }
  TempFolder folder_;
  pid_t pid_ = -1;
  std::string port_;
};

struct Application {
  TempFolder temp;
  std::shared_ptr<FakeSystemFacts> facts = std::make_shared<FakeSystemFacts>();
  AppCore::AppDiagnostics diagnostics{temp.path() / "diagnostics", facts, AppCore::ApplicationInfo{}};
  std::shared_ptr<Platform::InMemoryPreferences> preferences = std::make_shared<Platform::InMemoryPreferences>();
  std::shared_ptr<AppCore::SpeedRecords> speedRecords = std::make_shared<AppCore::SpeedRecords>(preferences);
  std::shared_ptr<LanguagePacks::PackLibrary> packs =
      std::make_shared<LanguagePacks::PackLibrary>(temp.path() / "packs", "stamp");

  Application() { diagnostics.start(); }

  AppCore::DiagnosticsService service(const std::string& base, const DiagnosticsEndpoint& endpoint) {
    return AppCore::DiagnosticsService(packs, speedRecords, base, diagnostics,
                                       Platform::HttpClient({.certificateAuthorities = endpoint.certificate()}));
  }
};

TEST(DiagnosticsSend, PreviewSaveAndSendOverHttps) {
  DiagnosticsEndpoint endpoint(200);
  Application app;
  auto service = app.service(endpoint.url(), endpoint);
  SettingsUI::DiagnosticsModel model(app.temp.path() / "saved");
  model.setNote("the export button did nothing");
  model.prepare(service);
  ASSERT_EQ(model.phase().kind, Kind::ready);
  ASSERT_TRUE(model.file());
  std::stringstream saved;
  saved << std::ifstream(*model.file()).rdbuf();
  EXPECT_EQ(saved.str(), model.report()->data);
  EXPECT_NE(SettingsUI::reportText(*model.report()).find("the export button did nothing"), std::string::npos);

  model.send(service);
  EXPECT_EQ(model.phase().kind, Kind::sent);
  const auto reports = endpoint.reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find(model.report()->reference), std::string::npos);
}

TEST(DiagnosticsSend, EndpointAnswersBecomeFailuresTheUserCanRetry) {
  DiagnosticsEndpoint endpoint(429);
  Application app;
  auto service = app.service(endpoint.url(), endpoint);
  SettingsUI::DiagnosticsModel model(app.temp.path() / "saved");
  model.prepare(service);
  model.send(service);
  EXPECT_EQ(model.phase(), (SettingsUI::DiagnosticsPhase{Kind::failed, SettingsUI::DiagnosticsFailure::tooMany}));
  EXPECT_TRUE(model.canSend());
  EXPECT_EQ(endpoint.reports().size(), 1u);
}

TEST(DiagnosticsSend, NeverOverPlainHttp) {
  DiagnosticsEndpoint endpoint(200);
  Application app;
  auto service = app.service(endpoint.url("http"), endpoint);
  SettingsUI::DiagnosticsModel model(app.temp.path() / "saved");
  model.prepare(service);
  model.send(service);
  EXPECT_EQ(model.phase(), (SettingsUI::DiagnosticsPhase{Kind::failed, SettingsUI::DiagnosticsFailure::failed}));
  EXPECT_TRUE(endpoint.reports().empty());
}

}  // namespace

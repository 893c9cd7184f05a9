#include "AppCore/DiagnosticsService.hpp"
#include "FakeSystemFacts.hpp"
#include "LanguagePacks/PackCatalog.hpp"
#include "Support/LoopbackHttpServer.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

using namespace tolva::AppCore;
using tolva::SettingsUI::DiagnosticsFailure;
using tolva::SettingsUI::DiagnosticsSendError;
using tolva::TolvaCore::Json;

namespace {

struct Fixture {
  TempFolder temp;
  std::shared_ptr<FakeSystemFacts> facts = std::make_shared<FakeSystemFacts>();
  AppDiagnostics diagnostics{temp.path() / "diagnostics", facts, ApplicationInfo{}};
  std::shared_ptr<tolva::Platform::InMemoryPreferences> preferences = std::make_shared<tolva::Platform::InMemoryPreferences>();
  std::shared_ptr<SpeedRecords> speedRecords = std::make_shared<SpeedRecords>(preferences);
  std::shared_ptr<tolva::LanguagePacks::PackLibrary> packs =
      std::make_shared<tolva::LanguagePacks::PackLibrary>(temp.path() / "packs", "stamp");

  Fixture() { diagnostics.start(); }

  DiagnosticsService service(std::optional<std::string> base) {
    return DiagnosticsService(packs, speedRecords, std::move(base), diagnostics,
                              tolva::Platform::HttpClient({.allowLoopbackHTTP = true}));
  }
  std::size_t sentEvents() {
    std::size_t sent = 0;
    for (const auto& e : diagnostics.makeReport("", {}, {}, {}).events)
      sent += e.kind == tolva::AppServices::DiagnosticEvent::Kind::reportSent;
    return sent;
  }
};

std::optional<DiagnosticsFailure> failureOf(DiagnosticsService& service, const tolva::SettingsUI::PreparedDiagnostics& prepared) {
  try {
    service.sendReport(prepared);
  } catch (const DiagnosticsSendError& error) {
    return error.failure;
  }
  return std::nullopt;
}

}  // namespace

TEST(DiagnosticsServiceTest, AnswersDecideTheOutcome) {
  Fixture f;
  LoopbackHttpServer server;
  auto service = f.service(server.url("/tolva/"));
  const auto prepared = *service.prepareReport("note", std::nullopt);
  struct Case { int status; std::optional<DiagnosticsFailure> failure; };
  const Case cases[] = {{200, std::nullopt}, {409, std::nullopt}, {401, DiagnosticsFailure::refused},
                        {403, DiagnosticsFailure::refused}, {429, DiagnosticsFailure::tooMany},
                        {201, DiagnosticsFailure::failed}, {500, DiagnosticsFailure::failed}};
  for (const auto& c : cases) {
    server.setStatus(c.status);
    EXPECT_EQ(failureOf(service, prepared), c.failure) << c.status;
  }
  EXPECT_EQ(f.sentEvents(), 2u);
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 7u);
  EXPECT_EQ(requests[0].path, "/tolva/diagnostics");
  EXPECT_EQ(requests[0].body, prepared.data);
}

TEST(DiagnosticsServiceTest, NothingIsSentWithoutAUsableAddress) {
  Fixture f;
  for (std::optional<std::string> base : {std::optional<std::string>(), std::optional<std::string>("not an address"),
                                          std::optional<std::string>("http://example.invalid/tolva")}) {
    auto service = f.service(base);
    EXPECT_EQ(failureOf(service, {"SD-AAAA-BBBB", "{}", 0, 0}), DiagnosticsFailure::failed);
  }
  EXPECT_EQ(f.sentEvents(), 0u);
}

TEST(DiagnosticsServiceTest, PreparingKeepsAGivenReferenceAndCountsWhatItHolds) {
  Fixture f;
  f.diagnostics.didReceiveDiagnosticPayloads({R"({"crash":1})"});
  auto service = f.service(std::nullopt);
  const auto first = *service.prepareReport("first", std::nullopt);
  const auto second = *service.prepareReport("second", first.reference);
  EXPECT_EQ(second.reference, first.reference);
  EXPECT_NE(service.prepareReport("", std::nullopt)->reference, first.reference);
  EXPECT_EQ(second.systemDiagnosticCount, 1);
  const auto report = Json::parse(second.data);
  EXPECT_EQ(static_cast<std::int64_t>(report["events"].size()), second.eventCount);
  ASSERT_EQ(report["packs"].size(), tolva::LanguagePacks::PackCatalog::all().size());
  EXPECT_EQ(report["packs"][0]["id"], tolva::LanguagePacks::PackCatalog::all()[0].id);
}

TEST(DiagnosticsServiceTest, SpeedsListOnlyPacksWithFigures) {
  Fixture f;
  const auto& packs = tolva::LanguagePacks::PackCatalog::all();
  tolva::DeviceCapacity::PackSpeedRecord onlyReal;
  onlyReal.addRealFigure(12.25);
  f.speedRecords->save(packs[0].id, onlyReal);
  auto service = f.service(std::nullopt);
  auto speeds = service.speeds();
  ASSERT_EQ(speeds.size(), 1u);
  EXPECT_EQ(speeds[0].id, packs[0].id);
  EXPECT_FALSE(speeds[0].checkSecondsPerWindow);
  EXPECT_FALSE(speeds[0].estimatedMinutesPerHour);
  EXPECT_EQ(speeds[0].realMinutesPerHour, 12.3);
  EXPECT_FALSE(speeds[0].checkedOnThisSystem);

  tolva::DeviceCapacity::PackSpeedRecord checked;
  checked.record(0.5, 0.01, std::nullopt, tolva::TolvaCore::Date::fromUnixSeconds(100), f.facts->osVersionText(), "m");
  f.speedRecords->save(packs[1].id, checked);
  speeds = service.speeds();
  ASSERT_EQ(speeds.size(), 2u);
  EXPECT_TRUE(speeds[1].checkedOnThisSystem);
  EXPECT_EQ(speeds[1].checkedAt, 100);
  EXPECT_EQ(speeds[1].checkSecondsPerWindow, 0.5);
}

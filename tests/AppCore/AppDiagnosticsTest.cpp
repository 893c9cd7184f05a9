#include "AppCore/AppDiagnostics.hpp"
#include "FakeSystemFacts.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "TolvaCore/PrivateFiles.hpp"

using namespace tolva::AppCore;
using tolva::AppServices::DiagnosticEvent;
using tolva::TolvaCore::Json;
namespace fs = std::filesystem;

namespace {
AppDiagnostics makeDiagnostics(const fs::path& folder, std::shared_ptr<FakeSystemFacts> facts = nullptr,
                               Json info = {{"shortVersion", "2.1"}, {"build", "77"}}) {
  if (!facts) facts = std::make_shared<FakeSystemFacts>();
  return AppDiagnostics(folder, facts, ApplicationInfo{info});
}
}  // namespace

TEST(AppDiagnosticsTest, StartBeginsALaunchAndRecordsTheThermalState) {
  TempFolder temp;
  auto diagnostics = makeDiagnostics(temp.path() / "diagnostics");
  diagnostics.start();
  diagnostics.record(DiagnosticEvent::Kind::jobFailed, 5, 1.25, {}, {},
                     std::make_exception_ptr(std::system_error(28, std::generic_category())));
  const auto report = diagnostics.makeReport("", std::nullopt, {}, {});
  ASSERT_EQ(report.events.size(), 2u);
  EXPECT_EQ(report.events[0].kind, DiagnosticEvent::Kind::appLaunched);
  EXPECT_EQ(report.events[0].state, 2);
  EXPECT_EQ(report.events[1].errorSource, DiagnosticEvent::ErrorSource::files);
  EXPECT_EQ(report.events[1].errorCode, 28);
  EXPECT_EQ(report.events[1].seconds, 1.3);
  EXPECT_EQ(report.events[1].launch, 1);
}

TEST(AppDiagnosticsTest, PayloadFilesArePrunedToTheNewestEight) {
  TempFolder temp;
  const auto folder = temp.path() / "diagnostics";
  fs::create_directories(folder);
  for (int i = 0; i < 7; ++i) std::ofstream(folder / ("system-100000000" + std::to_string(i) + "-AAAAAA.json")) << "{}";
  std::ofstream(folder / "events-0.jsonl") << "";
  std::ofstream(folder / "other") << "";
  auto diagnostics = makeDiagnostics(folder);
  diagnostics.didReceiveDiagnosticPayloads({R"({"a":1})", R"({"b":2})", R"({"c":3})"});
  const auto files = diagnostics.systemDiagnosticFiles();
  ASSERT_EQ(files.size(), 8u);
  EXPECT_EQ(files[0].filename(), "system-1000000002-AAAAAA.json");
  EXPECT_TRUE(fs::exists(folder / "events-0.jsonl"));
  EXPECT_TRUE(fs::exists(folder / "other"));
  for (const auto& file : files) {
    const auto name = file.filename().string();
    EXPECT_EQ(name.size(), std::string("system-1000000002-AAAAAA.json").size()) << name;
  }
}

TEST(AppDiagnosticsTest, ReportsSkipBrokenPayloadsAndRedactTheRest) {
  TempFolder temp;
  const auto folder = temp.path() / "diagnostics";
  auto diagnostics = makeDiagnostics(folder);
  diagnostics.didReceiveDiagnosticPayloads({"{not json", R"({"exceptionReason":"PATIENT-NAME","frames":[1]})"});
  const auto report = diagnostics.makeReport("  hello  ", std::string("SD-KEEP-THIS"), {{"he", "ready"}}, {});
  EXPECT_EQ(report.reference, "SD-KEEP-THIS");
  EXPECT_EQ(report.note, "hello");
  ASSERT_EQ(report.systemDiagnostics.size(), 1u);
  EXPECT_EQ(report.encoded().find("PATIENT-NAME"), std::string::npos);
  EXPECT_EQ(report.app.version, "2.1");
  EXPECT_EQ(report.app.build, "77");
}

TEST(AppDiagnosticsTest, DeviceFactsFollowTheirRules) {
  TempFolder temp;
  struct Case { FakeSystemFacts::OSVersion version; std::vector<std::string> languages; std::string system, language; };
  const Case cases[] = {{{14, 5, 0}, {"en-US"}, "14.5", "en"}, {{14, 5, 1}, {}, "14.5.1", ""}, {{6, 1, 0}, {"he_IL"}, "6.1", "he"}};
  for (const auto& c : cases) {
    auto facts = std::make_shared<FakeSystemFacts>();
    facts->version = c.version;
    facts->languages = c.languages;
    const auto phone = makeDiagnostics(temp.path(), facts).makeReport("", {}, {}, {}).phone;
    EXPECT_EQ(phone.system, c.system);
    EXPECT_EQ(phone.language, c.language);
  }
  auto facts = std::make_shared<FakeSystemFacts>();
  facts->storage = {};
  facts->processMemory.reset();
  const auto phone = makeDiagnostics(temp.path(), facts, {{"shortVersion", 3}}).makeReport("", {}, {}, {});
  EXPECT_EQ(phone.phone.freeStorageMB, 0);
  EXPECT_EQ(phone.phone.totalStorageMB, 0);
  EXPECT_FALSE(phone.phone.appMemoryMB);
  EXPECT_EQ(phone.phone.memoryMB, 16384);
  EXPECT_EQ(phone.app.version, "");
  EXPECT_EQ(phone.app.build, "");
  EXPECT_FALSE(phone.phone.availableMemoryMB);
}

TEST(AppDiagnosticsTest, WithoutAFolderNothingIsKept) {
  AppDiagnostics diagnostics(std::nullopt, std::make_shared<FakeSystemFacts>(), ApplicationInfo{});
  diagnostics.start();
  diagnostics.record(DiagnosticEvent::Kind::reportSent);
  diagnostics.didReceiveDiagnosticPayloads({"{}"});
  EXPECT_TRUE(diagnostics.systemDiagnosticFiles().empty());
  const auto report = diagnostics.makeReport("", {}, {}, {});
  EXPECT_TRUE(report.events.empty());
  EXPECT_TRUE(report.systemDiagnostics.empty());
  EXPECT_EQ(report.reference.size(), 12u);
}

TEST(AppDiagnosticsTest, EraseRemovesEventsAndPayloadsOnly) {
  TempFolder temp;
  const auto folder = temp.path() / "diagnostics";
  auto diagnostics = makeDiagnostics(folder);
  diagnostics.start();
  diagnostics.didReceiveDiagnosticPayloads({"{}"});
  std::ofstream(folder / "other") << "";
  diagnostics.erase();
  EXPECT_TRUE(diagnostics.systemDiagnosticFiles().empty());
  EXPECT_TRUE(diagnostics.makeReport("", {}, {}, {}).events.empty());
  EXPECT_TRUE(fs::exists(folder / "other"));
  EXPECT_TRUE(fs::exists(folder / "launches"));
}

TEST(AppDiagnosticsTest, ErrorTextsNeverReachTheLogOrTheReport) {
  TempFolder temp;
  const auto folder = temp.path() / "diagnostics";
  auto diagnostics = makeDiagnostics(folder);
  diagnostics.start();
  diagnostics.record(DiagnosticEvent::Kind::jobFailed, 3, {}, {}, {},
                     std::make_exception_ptr(std::system_error(2, std::generic_category(), "/home/x/PATIENT-NAME.caf")));
  diagnostics.record(DiagnosticEvent::Kind::recordingFailed, {}, {}, {}, {},
                     std::make_exception_ptr(std::runtime_error("SESSION-TITLE")));
  diagnostics.didReceiveDiagnosticPayloads({R"({"composedMessage":"TRANSCRIPT-TEXT","frames":[]})"});
  const auto text = diagnostics.makeReport("", {}, {}, {}).encoded();
  for (const char* marker : {"PATIENT-NAME", "SESSION-TITLE", "TRANSCRIPT-TEXT"}) {
    EXPECT_EQ(text.find(marker), std::string::npos) << marker;
    const auto log = tolva::TolvaCore::readWholeFile(folder / "events-0.jsonl");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->find(marker), std::string::npos) << marker;
  }
}

#include "SettingsUI/Samples/SampleDiagnostics.hpp"

#include "TolvaCore/Json.hpp"

#include <gtest/gtest.h>

using namespace tolva::SettingsUI;

TEST(SampleDiagnosticsTest, PreparesAReportWhoseCountsMatchItsData) {
  SampleDiagnostics diagnostics;
  const auto report = diagnostics.prepareReport("Stopped during a long session", std::nullopt);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->reference, SampleDiagnostics::sampleReference);
  const auto json = tolva::TolvaCore::Json::parse(report->data);
  EXPECT_EQ(json["reference"], report->reference);
  EXPECT_EQ(json["note"], "Stopped during a long session");
  EXPECT_EQ(static_cast<std::int64_t>(json["events"].size()), report->eventCount);
  EXPECT_EQ(static_cast<std::int64_t>(json["systemDiagnostics"].size()), report->systemDiagnosticCount);
  // A report prepared again keeps the reference it was given.
  EXPECT_EQ(diagnostics.prepareReport("", std::string("SD-AAAA-BBBB"))->reference, "SD-AAAA-BBBB");
}

TEST(SampleDiagnosticsTest, KeepsWhatItSendsOrFailsAsTold) {
  SampleDiagnostics diagnostics({.preparesReport = true, .sendFailure = DiagnosticsFailure::tooMany});
  const auto report = *diagnostics.prepareReport("", std::nullopt);
  try {
    diagnostics.sendReport(report);
    ADD_FAILURE() << "sent despite the failure";
  } catch (const DiagnosticsSendError& error) {
    EXPECT_EQ(error.failure, DiagnosticsFailure::tooMany);
  }
  EXPECT_TRUE(diagnostics.sent().empty());
  diagnostics.setSendFailure(std::nullopt);
  diagnostics.sendReport(report);
  EXPECT_EQ(diagnostics.sent(), std::vector<PreparedDiagnostics>{report});
}

TEST(SampleDiagnosticsTest, CanBeUnableToPutAReportTogether) {
  SampleDiagnostics diagnostics({.preparesReport = false, .sendFailure = std::nullopt});
  EXPECT_EQ(diagnostics.prepareReport("note", std::nullopt), std::nullopt);
}

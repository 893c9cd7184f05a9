#include "ReviewUI/ProcessingProgress.hpp"
#include "ReviewUI/QualityFindings.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolva::ReviewUI;
using tolva::TolvaCore::JobStage;
using tolva::TolvaCore::RecordingMode;
using tolva::TolvaCore::TriageFlag;

TEST(ProcessingAndQualityTest, OverallFractionPerStage) {
  struct Case { JobStage stage; std::int64_t done, total; double stageFraction, expected; };
  const Case cases[] = {
      {JobStage::recorded, 0, 0, 0.7, 0},      {JobStage::triaged, 0, 0, 0, 0},
      {JobStage::conditioned, 0, 0, 0, 0.03},  {JobStage::conditioned, 0, 0, 0.5, 0.045},
      {JobStage::speechDetected, 0, 0, 0, 0.06}, {JobStage::separated, 0, 0, 0, 0.096},
      {JobStage::separated, 0, 0, 0.5, 0.132}, {JobStage::planned, 0, 0, 0, 0.168},
      {JobStage::recognizing, 0, 0, 0, 0.18},  {JobStage::recognizing, 3, 12, 0, 0.38},
      {JobStage::recognizing, 20, 12, 0, 0.98}, {JobStage::merged, 0, 0, 0, 0.98},
      {JobStage::readyForReview, 0, 0, 0, 1},  {JobStage::conditioned, 0, 0, 1.7, 0.06},
      {JobStage::conditioned, 0, 0, -0.2, 0.03}, {JobStage::conditioned, 0, 0, NAN, 0.03},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(ProcessingProgress::fraction(c.stage, c.done, c.total, c.stageFraction), c.expected, 1e-12)
        << static_cast<int>(c.stage) << " " << c.stageFraction;
  EXPECT_EQ(ProcessingProgress::currentPart(0, 0), 1);
  EXPECT_EQ(ProcessingProgress::currentPart(3, 12), 4);
  EXPECT_EQ(ProcessingProgress::currentPart(12, 12), 12);
}

TEST(ProcessingAndQualityTest, TimeLeft) {
  EXPECT_EQ(ProcessingEstimate::secondsRemaining(4, 20, 60), std::nullopt);
  EXPECT_EQ(ProcessingEstimate::secondsRemaining(5, 20, 60), 180.0);
  EXPECT_EQ(ProcessingEstimate::secondsRemaining(5, 20, 14), std::nullopt);
  EXPECT_EQ(ProcessingEstimate::secondsRemaining(std::optional(100.0), 0.25), 75.0);
  EXPECT_EQ(ProcessingEstimate::secondsRemaining(std::optional(100.0), NAN), 100.0);
  EXPECT_EQ(ProcessingEstimate::secondsRemaining(std::optional(INFINITY), 0.5), std::nullopt);
  EXPECT_EQ(ProcessingEstimate::minutesLeft(59), std::nullopt);
  EXPECT_EQ(ProcessingEstimate::minutesLeft(60), 1);
  EXPECT_EQ(ProcessingEstimate::minutesLeft(61), 2);
}

namespace {
tolva::TolvaCore::TriageReport reportWith(std::set<TriageFlag> flags) {
  tolva::TolvaCore::TriageReport report;
  report.flags = std::move(flags);
  return report;
}
}  // namespace

TEST(ProcessingAndQualityTest, FindingsVerdictsAndAdvice) {
  const auto corrections = reportWith({TriageFlag::mainsHum, TriageFlag::clipping, TriageFlag::tooQuiet});
  const auto findings = QualityFindings::findings(corrections);
  ASSERT_EQ(findings.size(), 3u);
  EXPECT_EQ(findings[0].flag, TriageFlag::tooQuiet);
  EXPECT_EQ(findings[1].flag, TriageFlag::clipping);
  EXPECT_EQ(findings[2].title, "Electrical hum \u00B7 filtered");
  EXPECT_EQ(QualityFindings::verdict(corrections), QualityVerdict::good);
  EXPECT_EQ(QualityFindings::correctedCount(corrections), 3);

  struct Case { std::set<TriageFlag> flags; RecordingMode mode; QualityVerdict verdict; std::optional<QualityAdvice> advice; };
  const Case cases[] = {
      {{TriageFlag::compressedSource}, RecordingMode::session, QualityVerdict::good, QualityAdvice::recordInTheApp},
      {{TriageFlag::speakerLevelDifference, TriageFlag::highNoiseFloor}, RecordingMode::meeting, QualityVerdict::needsCare, QualityAdvice::centreOfTable},
      {{TriageFlag::speakerBarelyPresent, TriageFlag::highNoiseFloor}, RecordingMode::lecture, QualityVerdict::partsMayBeMissing, QualityAdvice::closerToLecturer},
      {{TriageFlag::speakerBarelyPresent}, RecordingMode::session, QualityVerdict::partsMayBeMissing, QualityAdvice::moveCloserToQuieterSpeaker},
      {{TriageFlag::tooQuiet}, RecordingMode::conversation, QualityVerdict::good, QualityAdvice::closerToSpeakers},
      {{TriageFlag::tooQuiet}, RecordingMode::lecture, QualityVerdict::good, QualityAdvice::closerToLecturer},
      {{TriageFlag::unstableNoiseFloor}, RecordingMode::session, QualityVerdict::needsCare, QualityAdvice::quieterRoom},
      {{}, RecordingMode::session, QualityVerdict::good, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto report = reportWith(c.flags);
    EXPECT_EQ(QualityFindings::verdict(report), c.verdict);
    EXPECT_EQ(QualityFindings::advice(report, c.mode), c.advice);
  }
  EXPECT_FALSE(QualityFindings::isBackgroundQuiet(reportWith({TriageFlag::unstableNoiseFloor})));
  EXPECT_TRUE(QualityFindings::isBackgroundQuiet(reportWith({TriageFlag::mainsHum})));
}

TEST(ProcessingAndQualityTest, AudibilityAndMeter) {
  using A = QualityFindings::Audibility;
  const std::pair<double, A> cases[] = {{9.99, A::almostInaudible}, {10, A::hardToHear}, {14.99, A::hardToHear}, {15, A::clear}, {NAN, A::clear}};
  for (const auto& [snr, audibility] : cases)
    EXPECT_EQ(QualityFindings::audibility({tolva::TolvaCore::SpeakerID{0}, -30, snr, 1}), audibility) << snr;
  EXPECT_EQ(QualityFindings::meterFraction({tolva::TolvaCore::SpeakerID{0}, -70, 0, 0}), 0);
  EXPECT_EQ(QualityFindings::meterFraction({tolva::TolvaCore::SpeakerID{0}, -35, 0, 0}), 0.5);
  EXPECT_EQ(QualityFindings::meterFraction({tolva::TolvaCore::SpeakerID{0}, -5, 0, 0}), 1);
  auto report = reportWith({});
  report.measurements.integratedLoudnessLUFS = -23;
  report.measurements.noiseFloorDB = -60;
  const auto overall = QualityFindings::overallLevel(report);
  EXPECT_EQ(overall.signalToNoiseDB, 37);
  EXPECT_EQ(overall.speakingShare, 1);
}

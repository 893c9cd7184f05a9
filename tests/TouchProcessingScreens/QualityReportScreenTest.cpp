#include "AudioIO/AudioFileSource.hpp"
#include "AudioIO/PCMFileWriter.hpp"
#include "AudioTriage/TriageAnalyzer.hpp"
#include "ScreenTest/Screen.hpp"
#include "TouchProcessing/NumberTexts.hpp"
#include "SessionReview/ReviewFixture.hpp"
#include "TouchProcessing/Quick/ReviewModelReport.hpp"

#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

using namespace tolva;
using namespace tolva::TouchProcessing;
using ScreenTest::Screen;
using ScreenTest::phone;

namespace {



// Twelve seconds at 16 kHz: a quiet voice-band tone that comes and goes
// over faint noise and a steady 50 Hz hum.
std::filesystem::path generatedRecording(const QTemporaryDir& folder) {
  const auto path = std::filesystem::path(folder.path().toStdString()) / "generated.wav";
  constexpr double rate = 16000;
  std::mt19937 random(7);
  std::normal_distribution<float> noise(0, 0.002f);
  std::vector<float> samples(static_cast<std::size_t>(12 * rate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const bool speaking = std::fmod(t, 2.0) < 1.2;
    const double voice = speaking ? 0.05 * std::sin(2 * std::numbers::pi * 220 * t) + 0.02 * std::sin(2 * std::numbers::pi * 660 * t) : 0;
    samples[i] = static_cast<float>(voice + 0.01 * std::sin(2 * std::numbers::pi * 50 * t)) + noise(random);
  }
  AudioIO::PCMFileWriter writer(path, rate);
  writer.append(samples);
  writer.finish();
  return path;
}

}  // namespace

TEST(QualityReportScreenTest, ReadsTheNumbersOfARealTriage) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  AudioIO::AudioFileSource source(generatedRecording(folder));
  const auto report = AudioTriage::TriageAnalyzer::measure(source, source.codec(), source.isLossy());
  const auto& m = report.measurements;
  ASSERT_NEAR(m.durationSeconds, 12, 0.01);

  int opens = 0;
  const TolvaUI::GalleryScreen made{"touchprocessing.quality.test", "Tolva.TouchProcessing", "QualityReportScreen",
                                    [&](QObject* owner) {
                                      TranscriptFacts facts{{{3, 75}}, 1};
                                      auto* model = new QualityReportModel(report, {}, TolvaCore::RecordingMode::session, facts,
                                                                           std::nullopt, false, [&] { ++opens; }, owner);
                                      return QVariantMap{{"model", QVariant::fromValue(static_cast<QObject*>(model))}};
                                    }};
  Screen screen(made, phone);

  const auto verdict = QualityReportRows::verdictCard(report);
  EXPECT_EQ(screen.text("quality-verdict-title"), QString::fromStdString(verdict.title));
  // Every finding of the check has its row, then the transcript's two rows.
  const auto rows = QualityReportRows::findingRows(report, TranscriptFacts{{{3, 75}}, 1});
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(screen.text("finding-title-" + QString::number(i)), QString::fromStdString(rows[i].title)) << i;
  const auto last = QString::number(rows.size() - 1);
  EXPECT_EQ(screen.text("finding-title-" + last), "1 parts with overlapping speech");
  screen.click("finding-button-" + last);
  EXPECT_EQ(opens, 1);
  screen.click("finding-button-0");
  EXPECT_EQ(opens, 1);
  EXPECT_FALSE(screen.isShown("call-sides"));
  EXPECT_FALSE(screen.isShown("quality-speakers"));

  EXPECT_FALSE(screen.has("measurement-0"));
  screen.click("quality-details");
  EXPECT_EQ(screen.text("measurement-title-0"), "Length");
  EXPECT_EQ(screen.text("measurement-value-0"), "12 sec");
  EXPECT_EQ(screen.text("measurement-title-1"), "Loudness");
  EXPECT_EQ(screen.text("measurement-value-1"), QString::fromStdString(NumberTexts::oneDecimal(m.integratedLoudnessLUFS) + " LUFS"));
  EXPECT_EQ(screen.text("measurement-value-5"), QString::fromStdString(NumberTexts::oneDecimal(m.noiseFloorDB) + " dBFS"));
  // The generated file is lossless WAV.
  const auto rowsShown = QualityReportRows::measurementRows(m);
  const auto lastRow = QString::number(rowsShown.size() - 1);
  EXPECT_EQ(screen.text("measurement-title-" + lastRow), QString::fromStdString(rowsShown.back().title));
  EXPECT_EQ(screen.text("measurement-value-" + lastRow), QString::fromStdString(rowsShown.back().value));
  screen.click("quality-details");
  EXPECT_FALSE(screen.has("measurement-0"));
}

namespace {

class ReviewModelReportTest : public SessionReview::Testing::ReviewTest {};

}  // namespace

TEST_F(ReviewModelReportTest, ShowsTheTriageTheLibraryHoldsForTheSession) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  AudioIO::AudioFileSource source(generatedRecording(folder));
  const auto report = AudioTriage::TriageAnalyzer::measure(source, source.codec(), source.isLossy());
  records->saveTriage(report, std::nullopt, sessionID);
  storeSound();
  storeTranscript();
  const auto review = makeModel();
  open(*review);
  ASSERT_TRUE(review->triage().has_value());

  int opens = 0;
  const TolvaUI::GalleryScreen made{"touchprocessing.library", "Tolva.TouchProcessing", "QualityReportScreen",
                                    [&](QObject* owner) {
                                      auto* model = qualityReport(*review, [&] { ++opens; }, owner);
                                      return QVariantMap{{"model", QVariant::fromValue(static_cast<QObject*>(model))}};
                                    }};
  Screen screen(made, phone);
  EXPECT_EQ(screen.text("quality-verdict-title"), QString::fromStdString(QualityReportRows::verdictCard(report).title));
  // The conversation has no long silence and no overlap: only the check's rows.
  const auto rows = QualityReportRows::findingRows(report, std::nullopt);
  EXPECT_TRUE(screen.has("finding-" + QString::number(rows.size() - 1)));
  EXPECT_FALSE(screen.has("finding-" + QString::number(rows.size())));
  screen.click("quality-details");
  EXPECT_EQ(screen.text("measurement-value-0"), "12 sec");
  EXPECT_EQ(screen.text("measurement-value-1"),
            QString::fromStdString(NumberTexts::oneDecimal(report.measurements.integratedLoudnessLUFS) + " LUFS"));
  EXPECT_EQ(opens, 0);
}

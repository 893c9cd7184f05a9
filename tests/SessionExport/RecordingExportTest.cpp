#include "SessionExport/RecordingExport.hpp"

#include "AudioIO/AudioFileSource.hpp"
#include "AudioIO/AudioIOError.hpp"
#include "AudioIO/PCMFileWriter.hpp"
#include "SessionExport/PlaybackGain.hpp"
#include "TolvaCore/PathComponent.hpp"

extern "C" {
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <random>

namespace tolva::SessionExport {
namespace {

namespace fs = std::filesystem;
using TolvaCore::RecordingManifest;
using TolvaCore::RecordingSegment;

std::vector<float> sine(double rate, std::int64_t frames, float amplitude, double frequency = 440) {
  std::vector<float> samples(static_cast<std::size_t>(frames));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * frequency * double(i) / rate));
  return samples;
}

double rms(const std::vector<float>& samples, std::int64_t from, std::int64_t to) {
  double sum = 0;
  for (auto i = from; i < to; ++i) sum += double(samples[size_t(i)]) * samples[size_t(i)];
  return std::sqrt(sum / double(to - from));
}

class RecordingExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("tolva-export-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "sound");
    fs::create_directories(root_ / "export");
  }
  void TearDown() override { fs::remove_all(root_); }

  RecordingSegment segment(const std::string& name, TolvaCore::Ticks start, TolvaCore::Ticks ticks, double rate,
                           const std::vector<float>& samples) {
    AudioIO::PCMFileWriter writer(root_ / "sound" / name, rate);
    writer.append(samples);
    writer.finish();
    return {name, start, ticks, rate, static_cast<std::int64_t>(samples.size())};
  }

  static RecordingManifest manifest(std::vector<RecordingSegment> segments) {
    return RecordingManifest::singleTrack(TolvaCore::RecordingSource::recordedInApp, std::move(segments), {}, {},
                                          std::nullopt, false, {});
  }

  fs::path destination() const { return root_ / "export" / "Tolva 2025-03-05 09-07.m4a"; }

  std::vector<std::string> exportFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_ / "export")) names.push_back(entry.path().filename());
    return names;
  }

  std::vector<float> decoded() const {
    AudioIO::AudioFileSource file(destination());
    EXPECT_EQ(file.codec(), "aac");
    return file.readFrames(0, file.frameCount());
  }

  fs::path root_;
};

TEST_F(RecordingExportTest, GapBetweenSegmentsBecomesSilenceAtTheRecordingsLength) {
  const auto tone = sine(48'000, 480'000, 0.5f);
  const auto m = manifest({segment("a.caf", 0, 480'000, 48'000, tone),  //
                           segment("b.caf", 960'000, 480'000, 48'000, tone)});
  RecordingExport::write(m, root_ / "sound", destination(), 1.0f);

  const auto samples = decoded();
  ASSERT_EQ(samples.size(), 1'440'000u);
  const double toneLevel = 0.5 / std::sqrt(2.0);
  EXPECT_NEAR(rms(samples, 4'800, 475'000), toneLevel, 0.01);
  EXPECT_LT(rms(samples, 485'000, 955'000), 0.001);
  EXPECT_NEAR(rms(samples, 965'000, 1'435'000), toneLevel, 0.01);
  EXPECT_EQ(exportFolder(), std::vector<std::string>{destination().filename()});
  EXPECT_EQ(fs::status(destination()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(RecordingExportTest, SegmentsAreWrittenInStartOrderAfterLeadingSilence) {
  // Listed out of order; the earlier one starts 2 s in at 48 kHz.
  const auto m = manifest({segment("late.caf", 144'000, 48'000, 48'000, sine(48'000, 48'000, 0.6f)),
                           segment("early.caf", 96'000, 48'000, 48'000, sine(48'000, 48'000, 0.1f))});
  RecordingExport::write(m, root_ / "sound", destination(), 1.0f);

  const auto samples = decoded();
  ASSERT_EQ(samples.size(), 192'000u);
  EXPECT_LT(rms(samples, 0, 94'000), 0.001);
  EXPECT_NEAR(rms(samples, 98'000, 142'000), 0.1 / std::sqrt(2.0), 0.005);
  EXPECT_NEAR(rms(samples, 146'000, 190'000), 0.6 / std::sqrt(2.0), 0.01);
}

TEST(PlaybackGainTest, SoftLimiterPassesUpToTheKneeAndBendsAboveIt) {
  struct Case {
    float in, out;
  };
  const Case cases[] = {{0.5f, 0.5f},    {0.7f, 0.7f},       {-0.7f, -0.7f},     {0.8f, 0.79645f},
                        {0.9f, 0.87484f}, {-0.9f, -0.87484f}, {1.0f, 0.92848f},   {-1.0f, -0.92848f},
                        {2.0f, 0.99990f}, {4.0f * 0.5f, 0.99990f}, {1000.0f, 1.0f}};
  for (const auto& c : cases) EXPECT_NEAR(PlaybackGain::limited(c.in), c.out, 5e-5) << c.in;
  EXPECT_LE(PlaybackGain::limited(1e30f), 1.0f);
}

TEST_F(RecordingExportTest, GainAndSoftLimiterShapeTheExportedLevel) {
  struct Case {
    float amplitude, gain;
  };
  // Within the knee the level is the gain times the input; above it the
  // limited curve's level, well below what a plain gain would give (0.707
  // for the last case).
  for (const auto& c : {Case{0.3f, 1.0f}, Case{0.9f, 1.0f}, Case{0.25f, 4.0f}}) {
    const auto tone = sine(48'000, 96'000, c.amplitude, 300);
    const auto m = manifest({segment("a.caf", 0, 96'000, 48'000, tone)});
    RecordingExport::write(m, root_ / "sound", destination(), c.gain);
    std::vector<float> expected(tone);
    for (auto& s : expected) s = PlaybackGain::limited(c.gain * s);
    const auto samples = decoded();
    ASSERT_EQ(samples.size(), 96'000u);
    EXPECT_NEAR(rms(samples, 4'800, 91'200), rms(expected, 4'800, 91'200), 0.01) << c.amplitude << " x" << c.gain;
  }
}

TEST_F(RecordingExportTest, BitRateAndFormatFollowTheSampleRate) {
  struct Case {
    double rate;
    std::int64_t bitRate;
  };
  std::mt19937 random(7);
  std::uniform_real_distribution<float> noise(-0.4f, 0.4f);
  for (const auto& c : {Case{44'100, 64'000}, Case{48'000, 64'000}, Case{32'000, 64'000}, Case{22'050, 48'000},
                        Case{16'000, 48'000}}) {
    // Not a whole number of milliseconds, so the length survives only if the
    // container keeps it to the frame.
    constexpr TolvaCore::Ticks ticks = 191'923;
    std::vector<float> samples(static_cast<std::size_t>(std::llround(c.rate * ticks / 48'000)));
    for (auto& s : samples) s = noise(random);
    const auto m = manifest({segment("a.caf", 0, ticks, c.rate, samples)});
    RecordingExport::write(m, root_ / "sound", destination(), 1.0f);

    AVFormatContext* format = nullptr;
    ASSERT_EQ(avformat_open_input(&format, destination().c_str(), nullptr, nullptr), 0);
    ASSERT_GE(avformat_find_stream_info(format, nullptr), 0);
    ASSERT_EQ(format->nb_streams, 1u);
    const auto* codec = format->streams[0]->codecpar;
    EXPECT_EQ(codec->codec_id, AV_CODEC_ID_AAC);
    EXPECT_EQ(codec->sample_rate, static_cast<int>(c.rate));
    EXPECT_EQ(codec->ch_layout.nb_channels, 1);
    // The container records the encoder's average rate, which lands near its target.
    EXPECT_NEAR(double(codec->bit_rate), double(c.bitRate), 0.1 * double(c.bitRate))
        << c.rate;
    EXPECT_NE(std::string(format->iformat->name).find("m4a"), std::string::npos);
    avformat_close_input(&format);
    EXPECT_EQ(AudioIO::AudioFileSource(destination()).frameCount(), static_cast<std::int64_t>(samples.size()));
  }
}

TEST_F(RecordingExportTest, ProgressRisesToExactlyOne) {
  const auto m = manifest({segment("a.caf", 0, 100'000, 48'000, sine(48'000, 100'000, 0.3f)),
                           segment("b.caf", 150'000, 50'000, 48'000, sine(48'000, 50'000, 0.3f))});
  std::vector<double> reported;
  RecordingExport::write(m, root_ / "sound", destination(), 1.0f, [&](double f) { reported.push_back(f); });
  ASSERT_GE(reported.size(), 2u);
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  EXPECT_LE(reported.back(), 1.0);
  EXPECT_EQ(reported.back(), 1.0);
  EXPECT_GT(reported.front(), 0.0);
}

TEST_F(RecordingExportTest, FailedExportLeavesTheEarlierFileAndNothingElse) {
  std::ofstream(destination()) << "earlier export";
  const auto tone = sine(48'000, 48'000, 0.3f);
  const auto good = segment("a.caf", 0, 48'000, 48'000, tone);
  const auto otherRate = segment("b.caf", 48'000, 48'000, 44'100, sine(44'100, 44'100, 0.3f));
  auto missing = good;
  missing.fileName = "missing.caf";
  missing.startTick = 48'000;
  auto unsafe = good;
  unsafe.fileName = "../a.caf";
  auto oddRate = good;
  oddRate.sampleRate = 47'999;

  const auto failure = [&](std::vector<RecordingSegment> segments, const TolvaCore::StopToken& stop) -> std::string {
    try {
      RecordingExport::write(manifest(std::move(segments)), root_ / "sound", destination(), 1.0f, {}, stop);
    } catch (const RecordingExportFailure& f) {
      return f.what();
    } catch (const AudioIO::AudioIOError& e) {
      return std::string("AudioIOError ") + e.what();
    } catch (const TolvaCore::UnsafePathComponent&) {
      return "unsafe name";
    } catch (const TolvaCore::CancellationError&) {
      return "cancelled";
    }
    return "no failure";
  };
  TolvaCore::StopSource stopped;
  stopped.request_stop();

  struct Case {
    std::string name, expected;
    std::vector<RecordingSegment> segments;
    TolvaCore::StopToken stop;
  };
  const Case cases[] = {
      {"no segments", "noAudio", {}, {}},
      {"second segment at another rate", "cannotWrite", {good, otherRate}, {}},
      {"rate AAC cannot take", "cannotWrite", {oddRate}, {}},
      {"segment file missing", "AudioIOError cannotOpen", {good, missing}, {}},
      {"segment name leaves the folder", "unsafe name", {good, unsafe}, {}},
      {"cancelled", "cancelled", {good}, stopped.get_token()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(failure(c.segments, c.stop), c.expected) << c.name;
    EXPECT_EQ(exportFolder(), std::vector<std::string>{destination().filename()}) << c.name;
    std::ifstream in(destination());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier export") << c.name;
  }
}

TEST_F(RecordingExportTest, LaterExportReplacesTheEarlierFile) {
  std::ofstream(destination()) << "earlier export";
  RecordingExport::write(manifest({segment("a.caf", 0, 48'000, 48'000, sine(48'000, 48'000, 0.3f))}), root_ / "sound",
                         destination(), 1.0f);
  EXPECT_EQ(decoded().size(), 48'000u);
  EXPECT_EQ(exportFolder().size(), 1u);
}

TEST(RecordingExportNameTest, NameShowsTheLocalMinuteOfTheCalendar) {
  const auto berlin = TolvaCore::Calendar::gregorian("Europe/Berlin");
  struct Case {
    TolvaCore::Date date;
    std::string zone, expected;
  };
  const auto march5 = *berlin.date({2025, 3, 5, 9, 7, 42});
  const auto newYearsEve = *berlin.date({2024, 12, 31, 23, 59, 0});
  const Case cases[] = {
      {march5, "Europe/Berlin", "Tolva 2025-03-05 09-07.m4a"},
      {newYearsEve, "Europe/Berlin", "Tolva 2024-12-31 23-59.m4a"},
      {newYearsEve, "UTC", "Tolva 2024-12-31 22-59.m4a"},
      {newYearsEve, "Asia/Tokyo", "Tolva 2025-01-01 07-59.m4a"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RecordingExport::fileName(c.date, TolvaCore::Calendar::gregorian(c.zone)), c.expected) << c.zone;
}

}  // namespace
}  // namespace tolva::SessionExport

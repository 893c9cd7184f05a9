#include "AudioIO/SegmentedSource.hpp"

#include <gtest/gtest.h>

#include "AudioIO/AudioFileSource.hpp"
#include "AudioIO/AudioIOError.hpp"
#include "AudioIO/PCMFileWriter.hpp"
#include "AudioIO/ResampledSource.hpp"
#include "AudioIO/SoundFixtures.hpp"
#include "Support/TempFolder.hpp"

using namespace tolva::AudioIO;
using tolva::TolvaCore::RecordingSegment;

namespace {

// A segment file whose frame i holds `value` + i / 1e6, so that every sample
// tells where it came from.
void writeSegment(const std::filesystem::path& path, double rate, std::size_t frames, float value) {
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) samples[i] = value + float(i) * 1e-6f;
  PCMFileWriter writer(path, rate);
  writer.append(samples);
  writer.finish();
}

RecordingSegment segment(std::string name, std::int64_t start, std::int64_t ticks) {
  return {std::move(name), start, ticks, 48000, ticks};
}

}  // namespace

TEST(SegmentedSourceTest, GapsBetweenSegmentsReadAsSilence) {
  TempFolder folder;
  writeSegment(folder.path() / "segment-0001.wav", 48000, 96000, 0.25f);
  writeSegment(folder.path() / "segment-0002.wav", 48000, 96000, 0.5f);
  // Two seconds, a one-second gap, two seconds.
  SegmentedSource source({segment("segment-0001.wav", 0, 96000), segment("segment-0002.wav", 144000, 96000)},
                         {{96000, 144000}}, 240000, folder.path());
  EXPECT_EQ(source.sampleRate(), 48000.0);
  const auto read = source.readFrames(95000, 145000);
  ASSERT_EQ(read.size(), 50000u);
  EXPECT_FLOAT_EQ(read[0], 0.25f + 95000e-6f);
  EXPECT_FLOAT_EQ(read[999], 0.25f + 95999e-6f);
  EXPECT_TRUE(std::all_of(read.begin() + 1000, read.begin() + 49000, [](float s) { return s == 0; }));
  EXPECT_FLOAT_EQ(read[49000], 0.5f);
  EXPECT_FLOAT_EQ(read[49999], 0.5f + 999e-6f);
}

TEST(SegmentedSourceTest, ASegmentCoversWhatItsFileHoldsUpToItsTickCount) {
  TempFolder folder;
  writeSegment(folder.path() / "short.wav", 48000, 9500, 0.25f);
  writeSegment(folder.path() / "long.wav", 48000, 12000, 0.5f);
  SegmentedSource source({segment("short.wav", 0, 10000), segment("long.wav", 10000, 10000)}, {}, 25000,
                         folder.path());
  EXPECT_EQ(source.pieces()[0].range, tolva::TolvaCore::SampleRange(0, 9500));
  EXPECT_EQ(source.pieces()[1].range, tolva::TolvaCore::SampleRange(10000, 20000));
  const auto read = source.readFrames(0, 30000);
  ASSERT_EQ(read.size(), 25000u);  // cut at the frame count
  EXPECT_TRUE(std::all_of(read.begin() + 9500, read.begin() + 10000, [](float s) { return s == 0; }));
  EXPECT_TRUE(std::all_of(read.begin() + 20000, read.end(), [](float s) { return s == 0; }));
}

TEST(SegmentedSourceTest, LaterSegmentsWinWhereSegmentsOverlap) {
  TempFolder folder;
  writeSegment(folder.path() / "a.wav", 48000, 1000, 0.25f);
  writeSegment(folder.path() / "b.wav", 48000, 1000, 0.5f);
  SegmentedSource source({segment("a.wav", 0, 1000), segment("b.wav", 500, 1000)}, {}, 1500, folder.path());
  const auto read = source.readFrames(0, 1500);
  EXPECT_FLOAT_EQ(read[499], 0.25f + 499e-6f);
  EXPECT_FLOAT_EQ(read[500], 0.5f);
}

TEST(SegmentedSourceTest, FilesAtOtherRatesAreReadAt48k) {
  TempFolder folder;
  writeSegment(folder.path() / "cd.wav", 44100, 44100, 0.25f);
  SegmentedSource source({segment("cd.wav", 0, 60000)}, {}, 60000, folder.path());
  ResampledSource expected(std::make_shared<AudioFileSource>(folder.path() / "cd.wav"), 48000);
  ASSERT_EQ(expected.frameCount(), 48000);
  EXPECT_EQ(source.pieces()[0].range.end, 48000);
  EXPECT_EQ(source.readFrames(1000, 2000), expected.readFrames(1000, 2000));
}

TEST(SegmentedSourceTest, AManifestGivesItsFirstTrackAndItsTotalLength) {
  TempFolder folder;
  writeSegment(folder.path() / "microphone-0001.wav", 48000, 1000, 0.25f);
  using namespace tolva::TolvaCore;
  RecordingTrack microphone{RecordingTrackRole::microphone, {segment("microphone-0001.wav", 0, 1000)}, {}};
  RecordingTrack system{RecordingTrackRole::system, {segment("system-0001.wav", 0, 3000)}, {}};
  RecordingManifest manifest(RecordingSource::recordedInApp, {microphone, system}, {}, std::nullopt, false, Date{});
  SegmentedSource source(manifest, folder.path());
  EXPECT_EQ(source.frameCount(), 3000);
  EXPECT_EQ(source.pieces().size(), 1u);
}

// Stored names must not reach outside the recording's folder.
TEST(SegmentedSourceTest, MissingOrUnsafeSegmentFilesCannotBeOpened) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "recording");
  writeSegment(folder.path() / "outside.wav", 48000, 1000, 0.25f);
  const std::string names[] = {"missing.wav", "../outside.wav", (folder.path() / "outside.wav").string(), "", ".."};
  for (const auto& name : names) {
    try {
      SegmentedSource source({segment(name, 0, 1000)}, {}, 1000, folder.path() / "recording");
      ADD_FAILURE() << name << " opened";
    } catch (const AudioIOError& error) {
      EXPECT_EQ(error.kind(), AudioIOError::Case::cannotOpen) << name;
    }
  }
}

#include "Capture/AlacSegmentFile.hpp"

#include "AudioIO/AudioFileSource.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace tolva::Capture {
namespace {

namespace fs = std::filesystem;

// Samples already on the 24-bit grid, so a lossless round trip is exact.
std::vector<float> tone(std::size_t frames, double phase = 0) {
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const double value = 0.6 * std::sin(phase + 2 * M_PI * 440.0 * double(i) / 48000.0) +
                         0.05 * std::sin(2 * M_PI * 3111.0 * double(i) / 48000.0);
    samples[i] = float(std::round(value * 8388608.0) / 8388608.0);
  }
  return samples;
}

std::vector<float> readBack(const fs::path& file) {
  AudioIO::AudioFileSource source(file);
  EXPECT_EQ(source.sampleRate(), 48000.0);
  EXPECT_EQ(source.codec(), "alac");
  return source.readFrames(0, source.frameCount());
}

TEST(AlacSegmentFileTest, FinishedFilesReadBackExactlyAtAnyLength) {
  for (std::size_t frames : {1u, 4095u, 4096u, 4097u, 48000u, 3u * 4096u}) {
    TempFolder folder;
    const auto path = folder.path() / "segment-0001.caf";
    const auto samples = tone(frames);
    AlacSegmentFile file(path);
    // Uneven pieces, so packets are cut across appends.
    for (std::size_t at = 0; at < frames; at += 1000) file.append(samples.data() + at, std::min<std::size_t>(1000, frames - at));
    file.finish();
    EXPECT_FALSE(fs::exists(AlacSegmentFile::packetLogPath(path)));
    EXPECT_EQ(readBack(path), samples) << frames << " frames";
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);
  }
}

TEST(AlacSegmentFileTest, OutOfRangeAndNaNSamplesAreClampedNotUndefined) {
  TempFolder folder;
  const auto path = folder.path() / "segment-0001.caf";
  const std::vector<float> samples{2.0f, -3.0f, NAN, INFINITY, -INFINITY, 1.0f, -1.0f};
  AlacSegmentFile file(path);
  file.append(samples.data(), samples.size());
  file.finish();
  const float top = 8388607.0f / 8388608.0f;
  EXPECT_EQ(readBack(path), (std::vector<float>{top, -1.0f, 0.0f, top, -1.0f, top, -1.0f}));
}

TEST(AlacSegmentFileTest, AnUnfinishedFileIsRebuiltFromItsPacketLog) {
  TempFolder folder;
  const auto path = folder.path() / "segment-0001.caf";
  const auto samples = tone(5 * 4096 + 100);
  {
    AlacSegmentFile file(path);
    file.append(samples.data(), samples.size());
  }  // dropped without finishing, as a killed process leaves it
  EXPECT_THROW(AudioIO::AudioFileSource{path}, std::exception);
  EXPECT_TRUE(AlacSegmentFile::repairUnfinished(path));
  EXPECT_FALSE(AlacSegmentFile::repairUnfinished(path));
  EXPECT_EQ(readBack(path), std::vector<float>(samples.begin(), samples.begin() + 5 * 4096));
}

TEST(AlacSegmentFileTest, RepairDropsAPacketCutShortOrMissingFromTheLog) {
  struct Case {
    const char* what;
    int fileBytesCut;
    int logBytesCut;
    std::size_t packetsLeft;
  };
  for (const Case c : {Case{"torn packet", 10, 0, 3}, Case{"torn log entry", 0, 3, 3}, Case{"both whole", 0, 0, 4}}) {
    TempFolder folder;
    const auto path = folder.path() / "segment-0001.caf";
    const auto samples = tone(4 * 4096);
    {
      AlacSegmentFile file(path);
      file.append(samples.data(), samples.size());
    }
    fs::resize_file(path, fs::file_size(path) - c.fileBytesCut);
    const auto log = AlacSegmentFile::packetLogPath(path);
    fs::resize_file(log, fs::file_size(log) - c.logBytesCut);
    ASSERT_TRUE(AlacSegmentFile::repairUnfinished(path));
    EXPECT_EQ(readBack(path), std::vector<float>(samples.begin(), samples.begin() + c.packetsLeft * 4096)) << c.what;
  }
}

// FFmpeg's own CAF demuxer and ALAC decoder read the files too, with the same
// length and samples (decoded here as 32-bit integers, the 24 bits on top).
TEST(AlacSegmentFileTest, FFmpegReadsFinishedAndRepairedFiles) {
  for (const bool finished : {true, false}) {
    TempFolder folder;
    const auto path = folder.path() / "segment-0001.caf";
    const auto samples = tone(3 * 4096 + 1234);
    {
      AlacSegmentFile file(path);
      file.append(samples.data(), samples.size());
      if (finished) file.finish();
    }
    if (!finished) {
      ASSERT_TRUE(AlacSegmentFile::repairUnfinished(path));
    }
    const std::size_t expected = finished ? samples.size() : 3 * 4096;

    const std::string command = "ffmpeg -nostdin -v error -i '" + path.string() + "' -f s32le -c:a pcm_s32le -";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<std::int32_t> decoded;
    std::int32_t value;
    while (std::fread(&value, sizeof value, 1, pipe) == 1) decoded.push_back(value);
    ASSERT_EQ(::pclose(pipe), 0) << command;
    ASSERT_EQ(decoded.size(), expected) << (finished ? "finished" : "repaired");
    for (std::size_t i = 0; i < expected; ++i)
      ASSERT_EQ(float(decoded[i]) / 2147483648.0f, samples[i]) << "frame " << i;
  }
}

}  // namespace
}  // namespace tolva::Capture

#include "AudioIO/AudioFileSource.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <fstream>
#include <thread>

#include "AudioIO/AudioIOError.hpp"
#include "AudioIO/FourCharCode.hpp"
#include "AudioIO/SoundFixtures.hpp"
#include "Support/FixtureCommand.hpp"
#include "Support/TempFolder.hpp"

using namespace tolva::AudioIO;

namespace {

// Frames of the 48 kHz speech every lossless fixture holds.
std::int64_t speechFrames = 0;

class AudioFileSourceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new TempFolder;
    const auto& f = folder->path();
    const std::string speech = (f / "speech22.wav").string();
    tolva::AudioIOTests::speak(speech,
                               "Reading at any offset gives the same samples. Quiet words follow.");
    const std::string wav = (f / "speech.wav").string();
    // Whole milliseconds, so that an MPEG-4 edit list (kept in 1/1000 s by
    // the encoder) can state the length exactly.
    runFixtureCommand("sox " + speech + " -r 48000 " + (f / "unpadded.wav").string());
    runFixtureCommand("sox " + (f / "unpadded.wav").string() + " " + wav + " pad 0 " +
        std::to_string(48 - readFrameCount(f / "unpadded.wav") % 48) + "s");
    runFixtureCommand("sox " + wav + " " + (f / "speech.flac").string());
    runFixtureCommand("sox " + wav + " " + (f / "speech.aiff").string());
    runFixtureCommand("sox " + wav + " -e a-law " + (f / "alaw.wav").string());
    // One ffmpeg run for every compressed file: its start-up is most of its
    // time. Noise substitution is off except in noisy.m4a (see below).
    const auto out = [&](const std::string& options, const char* name) {
      return " " + options + " " + (f / name).string();
    };
    runFixtureCommand("ffmpeg -nostdin -loglevel error -y -i " + wav + " -f lavfi -i testsrc=size=64x48:rate=10" +
        out("-map 0:a -c:a alac", "speech.caf") +
        out("-map 0:a -c:a libmp3lame -b:a 64k", "speech.mp3") +
        out("-map 0:a -c:a aac -aac_pns 0 -b:a 64k", "speech.m4a") +
        out("-map 0:a -c:a aac -b:a 64k", "noisy.m4a") +
        out("-map 0:a -ac 2 -c:a libopus", "speech.ogg") +
        out("-map 1:v -map 0:a -c:v mpeg4 -c:a aac -aac_pns 0 -b:a 64k -shortest", "movie.mp4") +
        out("-map 1:v -t 1 -c:v mpeg4", "silent.mp4"));
    speechFrames = readFrameCount(wav);
    copyAsAlac(wav, f / "segment.caf");
  }

  // A 24-bit Apple Lossless CAF as the recorder writes them, made with
  // libsndfile (FFmpeg's own ALAC CAF is read by FFmpeg instead).
  static void copyAsAlac(const std::filesystem::path& from, const std::filesystem::path& to) {
    SF_INFO in{};
    SNDFILE* source = sf_open(from.c_str(), SFM_READ, &in);
    ASSERT_NE(source, nullptr);
    std::vector<float> samples(std::size_t(in.frames));
    sf_readf_float(source, samples.data(), in.frames);
    sf_close(source);
    SF_INFO out{};
    out.samplerate = in.samplerate;
    out.channels = 1;
    out.format = SF_FORMAT_CAF | SF_FORMAT_ALAC_24;
    SNDFILE* target = sf_open(to.c_str(), SFM_WRITE, &out);
    ASSERT_NE(target, nullptr);
    sf_writef_float(target, samples.data(), in.frames);
    sf_close(target);
  }

  static std::int64_t readFrameCount(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) return 0;
    sf_close(file);
    return info.frames;
  }
  static void TearDownTestSuite() { delete folder; }

  static TempFolder* folder;
};
TempFolder* AudioFileSourceTest::folder = nullptr;

std::vector<float> readSequentially(AudioFileSource& source) {
  std::vector<float> all;
  for (std::int64_t at = 0;; at += 32768) {
    const auto block = source.readFrames(at, at + 32768);
    if (block.empty()) break;
    all.insert(all.end(), block.begin(), block.end());
  }
  return all;
}

struct FileCase {
  const char* name;
  const char* codec;
  bool lossy;
  bool exactLength;  // the file declares its priming and padding
};

const FileCase fileCases[] = {
    {"speech.wav", "pcm", false, true},   {"speech.flac", "flac", false, true},
    {"speech.aiff", "pcm", false, true},  {"alaw.wav", "pcm_alaw", true, true},
    {"speech.caf", "alac", false, true},  {"segment.caf", "alac", false, true},  {"speech.mp3", "mp3", true, true},
    {"speech.m4a", "aac", true, true},    {"movie.mp4", "aac", true, false},
    {"speech.ogg", "opus", true, true},
};

}  // namespace

TEST_F(AudioFileSourceTest, NamesTheCodecAndItsLossiness) {
  for (const auto& c : fileCases) {
    AudioFileSource source(folder->path() / c.name);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(source.codec(), c.codec);
    EXPECT_EQ(source.isLossy(), c.lossy);
    EXPECT_EQ(source.sampleRate(), 48000.0);
    EXPECT_EQ(source.fileName(), c.name);
    if (c.exactLength) {
      EXPECT_EQ(source.frameCount(), speechFrames);
    }
  }
}

// Decoders that restart mid-stream must give what a decode from the start
// gives, in any order of reads.
TEST_F(AudioFileSourceTest, ReadingAtAnyOffsetGivesTheSamplesOfAReadFromTheStart) {
  for (const auto& c : fileCases) {
    SCOPED_TRACE(c.name);
    AudioFileSource source(folder->path() / c.name);
    const auto whole = readSequentially(source);
    ASSERT_EQ(std::int64_t(whole.size()), source.frameCount());
    const std::int64_t n = source.frameCount();
    const std::pair<std::int64_t, std::int64_t> ranges[] = {
        {n - 5000, n},   {n / 2, n / 2 + 4096}, {1, 2049},         {n / 3, n / 3 + 70000},
        {48000, 48001},  {n / 2 - 7, n / 2 + 1}, {0, 10},          {n - 1, n + 100},
        {100000, 110000}, {105000, 120000},     {20000, 20100}};
    for (const auto& [from, to] : ranges) {
      const auto part = source.readFrames(from, to);
      const auto expected = std::vector<float>(whole.begin() + from, whole.begin() + std::min(to, n));
      ASSERT_EQ(part, expected) << "frames " << from << " to " << to;
    }
  }
}

// Noise substitution draws fresh noise after a restart, so the samples only
// come close; they must still be the same frames (a shift of one frame
// would differ by about 1e-2 here).
TEST_F(AudioFileSourceTest, NoiseSubstitutedSoundStaysAlignedAfterARestart) {
  AudioFileSource source(folder->path() / "noisy.m4a");
  ASSERT_EQ(source.frameCount(), speechFrames);
  const auto whole = readSequentially(source);
  for (std::int64_t from : {source.frameCount() / 2, std::int64_t(60000), source.frameCount() - 3000}) {
    const auto part = source.readFrames(from, from + 2000);
    float worst = 0;
    for (std::size_t i = 0; i < part.size(); ++i) worst = std::max(worst, std::abs(part[i] - whole[from + i]));
    EXPECT_LT(worst, 1e-3f) << from;
  }
}

TEST_F(AudioFileSourceTest, ReadsAreClampedToTheFile) {
  AudioFileSource source(folder->path() / "speech.wav");
  const auto n = source.frameCount();
  EXPECT_EQ(source.readFrames(-10, 5).size(), 5u);
  EXPECT_EQ(source.readFrames(-10, 5), source.readFrames(0, 5));
  EXPECT_EQ(source.readFrames(n - 2, n + 100).size(), 2u);
  EXPECT_TRUE(source.readFrames(7, 7).empty());
  EXPECT_TRUE(source.readFrames(9, 3).empty());
  EXPECT_TRUE(source.readFrames(n, n + 10).empty());
}

TEST_F(AudioFileSourceTest, SeveralChannelsReadAsTheirMean) {
  const auto path = folder->path() / "stereo.wav";
  SF_INFO info{};
  info.samplerate = 8000;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr);
  const std::vector<float> frames(2 * 40000, 0.0f);
  std::vector<float> leftOnly = frames;
  for (std::size_t i = 0; i < leftOnly.size(); i += 2) leftOnly[i] = 1.0f;
  sf_writef_float(file, leftOnly.data(), 40000);
  sf_close(file);

  AudioFileSource source(path);
  EXPECT_EQ(source.channelCount(), 2);
  EXPECT_EQ(source.frameCount(), 40000);
  EXPECT_EQ(source.readFrames(0, 40000), std::vector<float>(40000, 0.5f));
}

TEST_F(AudioFileSourceTest, FilesThatCannotBeReadAreRefusedByName) {
  std::ofstream(folder->path() / "noise.m4a") << "this is not a sound file";
  std::ofstream(folder->path() / "empty.wav");
  for (const char* name : {"missing.wav", "noise.m4a", "empty.wav", "silent.mp4"}) {
    try {
      AudioFileSource source(folder->path() / name);
      ADD_FAILURE() << name << " opened";
    } catch (const AudioIOError& error) {
      EXPECT_EQ(error, AudioIOError::cannotOpen(name));
    }
  }
}

// The file changes on disk after it was opened: what is missing reads as
// silence, what is damaged fails, and the source stays usable.
TEST_F(AudioFileSourceTest, AFileCutShortReadsAsSilence) {
  const auto path = folder->path() / "cut.wav";
  std::filesystem::copy_file(folder->path() / "speech.wav", path);
  AudioFileSource source(path);
  const auto before = source.readFrames(0, 1000);
  std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
  const auto all = source.readFrames(0, source.frameCount());
  ASSERT_EQ(std::int64_t(all.size()), source.frameCount());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), all.begin()));
  EXPECT_TRUE(std::all_of(all.end() - 1000, all.end(), [](float x) { return x == 0; }));
}

TEST_F(AudioFileSourceTest, ADamagedFileFailsToReadByName) {
  const auto path = folder->path() / "damaged.flac";
  std::filesystem::copy_file(folder->path() / "speech.flac", path);
  AudioFileSource source(path);
  const auto start = source.readFrames(0, 1000);
  {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(std::streamoff(std::filesystem::file_size(path) / 2));
    const std::string junk(4000, 'Z');
    file.write(junk.data(), std::streamsize(junk.size()));
  }
  try {
    source.readFrames(0, source.frameCount());
    ADD_FAILURE() << "no error";
  } catch (const AudioIOError& error) {
    EXPECT_EQ(error, AudioIOError::readFailed("damaged.flac"));
  }
  EXPECT_EQ(source.readFrames(0, 1000), start);
}

TEST_F(AudioFileSourceTest, ConcurrentReadersEachGetTheirOwnFrames) {
  AudioFileSource source(folder->path() / "speech.m4a");
  const auto whole = readSequentially(source);
  const auto reader = [&](std::int64_t from, bool& same) {
    same = true;
    for (int round = 0; round < 20; ++round) {
      const std::int64_t start = from + round * 1000;
      const auto part = source.readFrames(start, start + 3000);
      same = same && std::equal(part.begin(), part.end(), whole.begin() + start);
    }
  };
  bool first = false, second = false;
  std::thread a(reader, 10000, std::ref(first));
  std::thread b(reader, 150000, std::ref(second));
  a.join();
  b.join();
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
}

TEST(AudioFileSourceCodecNameTest, NamesFollowTheFormatCode) {
  const std::pair<std::uint32_t, std::optional<std::string>> cases[] = {
      {fourCharCode("lpcm"), "pcm"},       {fourCharCode("aach"), "aac"},
      {fourCharCode("aac "), "aac"},       {fourCharCode(".mp3"), "mp3"},
      {fourCharCode("alaw"), "pcm_alaw"},  {fourCharCode("ulaw"), "pcm_mulaw"},
      {fourCharCode("ima4"), "adpcm_ima_qt"}, {fourCharCode("sawb"), "amr_wb"},
      {fourCharCode("Xyz "), "xyz"},       {fourCharCode(" AB "), "ab"},
      {fourCharCode("    "), std::nullopt}, {0x58790120u, std::nullopt},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(AudioFileSource::codecName(code), name) << code;
  for (auto lossless : {fourCharCode("alac"), fourCharCode("flac"), fourCharCode("lpcm")}) {
    EXPECT_FALSE(AudioFileSource::isLossyFormat(lossless));
  }
  EXPECT_TRUE(AudioFileSource::isLossyFormat(fourCharCode("alaw")));
  EXPECT_TRUE(AudioFileSource::isLossyFormat(0x58790120u));
}

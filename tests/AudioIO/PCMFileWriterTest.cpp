#include "AudioIO/PCMFileWriter.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "AudioIO/AudioFileSource.hpp"
#include "AudioIO/AudioIOError.hpp"
#include "AudioIO/SoundFixtures.hpp"
#include "Support/TempFolder.hpp"

using namespace tolva::AudioIO;

namespace {

template <typename Body>
void expectError(const AudioIOError& expected, Body body) {
  try {
    body();
    ADD_FAILURE() << "no error, expected " << expected.what();
  } catch (const AudioIOError& error) {
    EXPECT_EQ(error, expected) << error.what() << " '" << error.name() << "'";
  }
}

std::string bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | std::uint8_t(bytes[at + i]);
  return value;
}

std::uint16_t littleEndian16(const std::string& bytes, std::size_t at) {
  return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
}

}  // namespace

TEST(PCMFileWriterTest, OnlyCafAndWavAreWritten) {
  TempFolder folder;
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"OUT.WAV", std::nullopt}, {"out.caf", std::nullopt}, {"take.aiff", "aiff"},
      {"take.mp3", "mp3"},       {"no-extension", ""},
  };
  for (const auto& [name, refused] : cases) {
    if (refused) {
      expectError(AudioIOError::unsupportedContainer(*refused), [&, &name = name] { PCMFileWriter(folder.path() / name, 16000); });
      EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
    } else {
      PCMFileWriter writer(folder.path() / name, 16000);
      writer.finish();
      EXPECT_TRUE(std::filesystem::exists(folder.path() / name)) << name;
    }
  }
}

TEST(PCMFileWriterTest, RatesMustBePositiveAndFinite) {
  TempFolder folder;
  for (double rate : {0.0, -16000.0, std::numeric_limits<double>::infinity(),
                      std::numeric_limits<double>::quiet_NaN()}) {
    expectError(AudioIOError::invalidSampleRate(rate), [&] { PCMFileWriter(folder.path() / "a.wav", rate); });
  }
}

TEST(PCMFileWriterTest, AFileThatCannotBeCreatedIsNamed) {
  TempFolder folder;
  expectError(AudioIOError::cannotOpen("a.wav"), [&] { PCMFileWriter(folder.path() / "missing" / "a.wav", 16000); });
}

TEST(PCMFileWriterTest, WrittenSamplesReadBackExactly) {
  TempFolder folder;
  std::vector<float> samples(40000);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::sin(float(i) * 0.01f) * 1.5f;
  for (const char* name : {"conditioned.caf", "conditioned.wav"}) {
    PCMFileWriter writer(folder.path() / name, 16000);
    writer.append(std::span(samples).first(100));
    writer.append(std::span(samples).subspan(100));
    EXPECT_EQ(writer.framesWritten(), 40000);
    writer.finish();

    AudioFileSource source(folder.path() / name);
    EXPECT_EQ(source.sampleRate(), 16000.0);
    EXPECT_EQ(source.codec(), "pcm");
    // Values beyond full scale come back as written, not clipped.
    EXPECT_EQ(source.readFrames(0, 40000), samples) << name;
  }
}

TEST(PCMFileWriterTest, FilesHoldLittleEndianFloatMono) {
  TempFolder folder;
  for (const char* name : {"a.wav", "a.caf"}) {
    PCMFileWriter writer(folder.path() / name, 16000);
    writer.append(std::vector<float>(16000, 0.25f));
    writer.finish();
  }
  const auto wav = bytesOf(folder.path() / "a.wav");
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(littleEndian16(wav, 20), 3);   // IEEE float
  EXPECT_EQ(littleEndian16(wav, 22), 1);   // one channel
  EXPECT_EQ(littleEndian16(wav, 34), 32);  // bits per sample
  const auto caf = bytesOf(folder.path() / "a.caf");
  EXPECT_EQ(caf.substr(0, 4), "caff");
  EXPECT_EQ(caf.substr(8, 4), "desc");
  EXPECT_EQ(caf.substr(28, 4), "lpcm");
  EXPECT_EQ(bigEndian32(caf, 32), 3u);  // float, little-endian
  EXPECT_EQ(bigEndian32(caf, 44), 1u);  // channels
  EXPECT_EQ(bigEndian32(caf, 48), 32u);  // bits per channel
  AudioFileSource source(folder.path() / "a.wav");
  EXPECT_EQ(source.frameCount(), 16000);
  EXPECT_DOUBLE_EQ(source.duration(), 1.0);
}

TEST(PCMFileWriterTest, AFinishedWriterRefusesSamples) {
  TempFolder folder;
  PCMFileWriter writer(folder.path() / "a.wav", 16000);
  writer.append(std::vector<float>(10, 0.1f));
  writer.finish();
  writer.finish();
  EXPECT_NO_THROW(writer.append(std::vector<float>{}));
  expectError(AudioIOError::writerFinished(), [&] { writer.append(std::vector<float>{0.5f}); });
  EXPECT_EQ(writer.framesWritten(), 10);
  EXPECT_EQ(AudioFileSource(folder.path() / "a.wav").frameCount(), 10);
}

TEST(PCMFileWriterTest, FilesArePrivateWhateverTheUmask) {
  TempFolder folder;
  const mode_t previous = ::umask(0);
  {
    PCMFileWriter writer(folder.path() / "a.caf", 16000);
    writer.finish();
  }
  ::umask(previous);
  struct stat info{};
  ASSERT_EQ(::stat((folder.path() / "a.caf").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

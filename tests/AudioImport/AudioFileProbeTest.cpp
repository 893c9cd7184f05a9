#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <optional>

#include "AudioIO/FourCharCode.hpp"
#include "AudioImport/AudioImporter.hpp"
#include "AudioImport/ImportError.hpp"
#include "AudioImport/MadeFiles.hpp"
#include "Support/TempFolder.hpp"

using namespace tolva::AudioImport;
using tolva::AudioImportTests::madeFile;
using tolva::AudioImportTests::speechFrames;
using tolva::AudioIO::fourCharCode;

namespace {

struct ReadableCase {
  const char* file;
  const char* type;
  bool isMovie;
  const char* codec;
  bool isLossy;
  std::int64_t frameSlack;  // 0: exactly speechFrames
};

class ProbeOfReadableFiles : public ::testing::TestWithParam<ReadableCase> {};

TEST_P(ProbeOfReadableFiles, DescribesTheSound) {
  const auto& c = GetParam();
  const auto probe = AudioImporter::probe(madeFile(c.file));
  EXPECT_EQ(probe.type.identifier, c.type);
  EXPECT_EQ(probe.isMovie, c.isMovie);
  EXPECT_EQ(probe.info.codec, c.codec);
  EXPECT_EQ(probe.info.isLossy, c.isLossy);
  EXPECT_EQ(probe.info.sampleRate, 44100);
  EXPECT_EQ(probe.info.channelCount, 2);
  EXPECT_NEAR(double(probe.frameCount), double(speechFrames), double(c.frameSlack));
  EXPECT_DOUBLE_EQ(probe.info.duration, c.isMovie ? probe.info.duration : double(probe.frameCount) / 44100);
  EXPECT_NEAR(probe.info.duration, 3.0, 0.03);
  EXPECT_EQ(probe.info.fileName, c.file);
  EXPECT_EQ(probe.info.byteCount, std::int64_t(std::filesystem::file_size(madeFile(c.file))));
  ASSERT_TRUE(probe.info.bitrate.has_value());
  EXPECT_GT(*probe.info.bitrate, 0);
}

INSTANTIATE_TEST_SUITE_P(
    MadeFiles, ProbeOfReadableFiles,
    ::testing::Values(ReadableCase{"speech.wav", "com.microsoft.waveform-audio", false, "pcm", false, 0},
                      ReadableCase{"speech.flac", "org.xiph.flac", false, "flac", false, 0},
                      ReadableCase{"speech.aiff", "public.aiff-audio", false, "pcm", false, 0},
                      ReadableCase{"speech.caf", "com.apple.coreaudio-format", false, "alac", false, 0},
                      ReadableCase{"speech.mp3", "public.mp3", false, "mp3", true, 1152},
                      ReadableCase{"speech.m4a", "public.mpeg-4-audio", false, "aac", true, 1024},
                      // Upper-case M4A is found by its extension and is no movie.
                      ReadableCase{"SPEECH.M4A", "public.mpeg-4-audio", false, "aac", true, 1024},
                      ReadableCase{"movie.mp4", "public.mpeg-4", true, "aac", true, 2048},
                      ReadableCase{"movie-aac.mov", "com.apple.quicktime-movie", true, "aac", true, 2048},
                      ReadableCase{"movie-pcm.mov", "com.apple.quicktime-movie", true, "pcm", false, 0},
                      // No extension: the content says WAVE.
                      ReadableCase{"speech", "com.microsoft.waveform-audio", false, "pcm", false, 0},
                      // An extension of no importable type gives way to the content.
                      ReadableCase{"wave.txt", "com.microsoft.waveform-audio", false, "pcm", false, 0},
                      // An importable extension decides, whatever the content.
                      ReadableCase{"wave.mp3", "public.mp3", false, "pcm", false, 0}),
    [](const auto& info) {
      std::string name = info.param.file;
      for (auto& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

struct RefusedCase {
  const char* file;
  ImportError::Case error;
};

class ProbeOfRefusedFiles : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ProbeOfRefusedFiles, FailsWithItsCase) {
  const auto& c = GetParam();
  try {
    AudioImporter::inspect(madeFile(c.file));
    ADD_FAILURE() << c.file << " was accepted";
  } catch (const ImportError& error) {
    EXPECT_EQ(error, ImportError(c.error)) << c.file << ": " << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    MadeFiles, ProbeOfRefusedFiles,
    ::testing::Values(RefusedCase{"notes.xyz", ImportError::Case::unsupportedType},
                      RefusedCase{"text.mp3", ImportError::Case::unreadable},
                      RefusedCase{"empty.wav", ImportError::Case::unreadable},
                      RefusedCase{"truncated.m4a", ImportError::Case::unreadable},
                      // The header promises 3 s; the file holds half a second.
                      RefusedCase{"truncated.wav", ImportError::Case::tooShort},
                      RefusedCase{"half-second.wav", ImportError::Case::tooShort},
                      RefusedCase{"under-a-second.wav", ImportError::Case::tooShort},
                      RefusedCase{"silent.mp4", ImportError::Case::noAudioTrack},
                      RefusedCase{"protected.m4a", ImportError::Case::protectedContent}),
    [](const auto& info) {
      std::string name = info.param.file;
      for (auto& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(AudioFileProbe, AcceptsExactlyOneSecond) {
  const auto probe = AudioImporter::probe(madeFile("one-second.wav"));
  EXPECT_EQ(probe.frameCount, 44100);
  EXPECT_EQ(probe.info.duration, 1.0);
}

TEST(AudioFileProbe, RefusesAFileThatCannotBeRead) {
  TempFolder folder;
  const auto locked = folder.path() / "locked.wav";
  std::filesystem::copy_file(madeFile("speech.wav"), locked);
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  if (::access(locked.c_str(), R_OK) == 0) GTEST_SKIP() << "permissions do not bind this user";
  try {
    AudioImporter::probe(locked);
    ADD_FAILURE() << "an unreadable file was accepted";
  } catch (const ImportError& error) {
    EXPECT_EQ(error.kind(), ImportError::Case::unreadable);
  }
}

TEST(AudioFileProbe, MissingFileIsUnreadable) {
  TempFolder folder;
  try {
    AudioImporter::probe(folder.path() / "gone.wav");
    ADD_FAILURE();
  } catch (const ImportError& error) {
    EXPECT_EQ(error.kind(), ImportError::Case::unreadable);
  }
}

TEST(AudioFileProbe, BitRateRules) {
  // Linear PCM: rate × channels × bits.
  EXPECT_EQ(AudioImporter::inspect(madeFile("speech.wav")).bitrate, 44100 * 2 * 16);
  // FLAC declares no rate: size × 8 ÷ duration.
  const auto flacBytes = double(std::filesystem::file_size(madeFile("speech.flac")));
  EXPECT_EQ(AudioImporter::inspect(madeFile("speech.flac")).bitrate, std::llround(flacBytes * 8 / 3.0));
  // An encoder's declared rate wins.
  const auto mp3 = AudioImporter::inspect(madeFile("speech.mp3")).bitrate;
  ASSERT_TRUE(mp3.has_value());
  EXPECT_NEAR(double(*mp3), 64000, 1000);
}

TEST(AudioFileProbe, CreationDateComesFromMetadataThenTheFile) {
  const auto tagged = AudioImporter::inspect(madeFile("speech.m4a"));
  EXPECT_DOUBLE_EQ(tagged.creationDate.unixSeconds(), tolva::AudioImportTests::taggedCreationUnixSeconds);
  const auto movie = AudioImporter::inspect(madeFile("movie.mp4"));
  EXPECT_DOUBLE_EQ(movie.creationDate.unixSeconds(), tolva::AudioImportTests::taggedCreationUnixSeconds);

  // Without metadata: the file's own date, which is recent.
  TempFolder folder;
  const auto before = tolva::TolvaCore::Date::now();
  std::filesystem::copy_file(madeFile("speech.wav"), folder.path() / "fresh.wav");
  const auto fresh = AudioImporter::inspect(folder.path() / "fresh.wav");
  EXPECT_GE(fresh.creationDate.secondsSinceReferenceDate, before.secondsSinceReferenceDate - 1);
  EXPECT_LE(fresh.creationDate, tolva::TolvaCore::Date::now());
}

TEST(AudioFileProbe, MovieLengthComesFromItsTrack) {
  const auto probe = AudioImporter::probe(madeFile("movie-pcm.mov"));
  EXPECT_EQ(probe.frameCount, std::llround(probe.info.duration * probe.info.sampleRate));
}

TEST(AudioFileProbe, SupportedTypesInOrder) {
  std::vector<std::string> identifiers;
  for (const auto& type : AudioImporter::supportedTypes()) identifiers.push_back(type.identifier);
  EXPECT_EQ(identifiers, (std::vector<std::string>{"public.mpeg-4-audio", "public.mp3", "com.microsoft.waveform-audio",
                                                   "com.apple.coreaudio-format", "public.aac-audio",
                                                   "public.aiff-audio", "org.xiph.flac", "public.mpeg-4",
                                                   "com.apple.quicktime-movie"}));
}

TEST(TypeDetection, ByExtensionThenContent) {
  TempFolder folder;
  const auto named = [&](const char* name) { return folder.path() / name; };
  std::ofstream(named("a.aifc")) << "x";
  std::ofstream(named("clip.m4v")) << "x";
  std::ofstream(named("tune.AAC")) << "x";
  std::ofstream(named("plain")) << "just text";
  EXPECT_EQ(AudioImporter::detectType(named("a.aifc"))->identifier, "public.aiff-audio");
  EXPECT_EQ(AudioImporter::detectType(named("clip.m4v"))->identifier, "public.mpeg-4");
  EXPECT_EQ(AudioImporter::detectType(named("tune.AAC"))->identifier, "public.aac-audio");
  EXPECT_FALSE(AudioImporter::detectType(named("plain")).has_value());
  EXPECT_FALSE(AudioImporter::detectType(named("missing")).has_value());
}

TEST(CodecNames, Table) {
  struct Row {
    std::uint32_t id;
    const char* name;
    bool lossy;
  };
  const Row rows[] = {
      {fourCharCode("aac "), "aac", true},   {fourCharCode("aach"), "aac", true},
      {fourCharCode("usac"), "aac", true},   {fourCharCode("ac-3"), "ac3", true},
      {fourCharCode("ec-3"), "eac3", true},  {fourCharCode("alac"), "alac", false},
      {fourCharCode("flac"), "flac", false}, {fourCharCode("lpcm"), "pcm", false},
      {fourCharCode("alaw"), "alaw", true},  {fourCharCode("ulaw"), "ulaw", true},
      {fourCharCode("ima4"), "ima4", true},  {fourCharCode("samr"), "amr", true},
      {fourCharCode("sawb"), "amr-wb", true}, {fourCharCode(".mp3"), "mp3", true},
      // Unlisted: its printable characters, trimmed, in lower case.
      {fourCharCode("QDM2"), "qdm2", true},  {fourCharCode(" AB "), "ab", true},
      {0x41000042, "ab", true},              {0x01020304, "unknown", true},
      {fourCharCode("    "), "unknown", true},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(AudioImporter::codecName(row.id), (CodecName{row.name, row.lossy})) << row.name;
  }
}

}  // namespace

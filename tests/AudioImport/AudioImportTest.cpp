#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <fstream>

#include "AudioImport/AudioImporter.hpp"
#include "AudioImport/ContentType.hpp"
#include "AudioImport/ImportError.hpp"
#include "AudioImport/MadeFiles.hpp"
#include "Support/FixtureCommand.hpp"
#include "Support/TempFolder.hpp"

using namespace tolva::AudioImport;
using tolva::AudioImportTests::madeFile;
using tolva::AudioImportTests::readBytes;
using tolva::TolvaCore::RecordingSource;
using tolva::TolvaCore::RecordingTrackRole;

namespace {

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

unsigned modeOf(const std::filesystem::path& path) {
  struct stat facts {};
  ::stat(path.c_str(), &facts);
  return facts.st_mode & 07777;
}

struct ImportCase {
  const char* file;
  const char* written;
  bool copiedWhole;  // the written file is the chosen file byte for byte
};

class ImportOfFiles : public ::testing::TestWithParam<ImportCase> {};

TEST_P(ImportOfFiles, WritesOneFileAndItsManifest) {
  const auto& c = GetParam();
  TempFolder scratch;
  const auto folder = scratch.path() / "session" / "incoming";
  const auto chosen = madeFile(c.file);
  const std::string chosenBytes = readBytes(chosen);

  const auto [manifest, info] = AudioImporter::importFile(chosen, folder);

  EXPECT_EQ(namesIn(folder), std::vector<std::string>{c.written});
  const auto written = folder / c.written;
  if (c.copiedWhole) {
    EXPECT_EQ(readBytes(written), chosenBytes);
  }
  EXPECT_EQ(readBytes(chosen), chosenBytes) << "the chosen file changed";

  const auto chosenProbe = AudioImporter::probe(chosen);
  EXPECT_EQ(info, chosenProbe.info);
  // A copy keeps the chosen file's figures; a movie's sound has its own.
  const auto writtenProbe = c.copiedWhole ? chosenProbe : AudioImporter::probe(written);
  EXPECT_EQ(manifest.source, RecordingSource::imported);
  ASSERT_EQ(manifest.tracks.size(), 1u);
  EXPECT_EQ(manifest.tracks[0].role, RecordingTrackRole::microphone);
  EXPECT_TRUE(manifest.gaps().empty());
  EXPECT_TRUE(manifest.markers.empty());
  ASSERT_EQ(manifest.segments().size(), 1u);
  const auto& segment = manifest.segments()[0];
  EXPECT_EQ(segment.fileName, c.written);
  EXPECT_EQ(segment.startTick, 0);
  EXPECT_EQ(segment.frameCount, writtenProbe.frameCount);
  EXPECT_EQ(segment.sampleRate, writtenProbe.info.sampleRate);
  EXPECT_EQ(segment.tickCount, std::llround(double(writtenProbe.frameCount) * 48000.0 / writtenProbe.info.sampleRate));
  EXPECT_EQ(manifest.originalCodec, chosenProbe.info.codec);
  EXPECT_EQ(manifest.originalIsLossy, chosenProbe.info.isLossy);
  EXPECT_EQ(manifest.startedAt, chosenProbe.info.creationDate);

  EXPECT_EQ(modeOf(folder), 0700u);
  EXPECT_EQ(modeOf(written), 0600u);
}

INSTANTIATE_TEST_SUITE_P(
    MadeFiles, ImportOfFiles,
    ::testing::Values(ImportCase{"speech.wav", "imported.wav", true}, ImportCase{"speech.flac", "imported.flac", true},
                      ImportCase{"speech.aiff", "imported.aiff", true}, ImportCase{"speech.caf", "imported.caf", true},
                      ImportCase{"speech.mp3", "imported.mp3", true}, ImportCase{"speech.m4a", "imported.m4a", true},
                      // The extension is lower-cased.
                      ImportCase{"SPEECH.M4A", "imported.m4a", true},
                      // No extension: the matched type's own.
                      ImportCase{"speech", "imported.wav", true},
                      // An empty extension after the last dot counts as none.
                      ImportCase{"speech.wav.", "imported.wav", true},
                      // Only a movie's AAC or Apple Lossless sound is taken out.
                      ImportCase{"movie.mp4", "imported.m4a", false},
                      ImportCase{"movie-aac.mov", "imported.m4a", false},
                      ImportCase{"movie-alac.mov", "imported.m4a", false},
                      ImportCase{"movie-pcm.mov", "imported.mov", true}),
    [](const auto& info) {
      std::string name = info.param.file;
      for (auto& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(AudioImport, MovieSoundIsTheTrackAloneUnchanged) {
  TempFolder scratch;
  const auto [manifest, info] = AudioImporter::importFile(madeFile("movie.mp4"), scratch.path());
  const auto sound = scratch.path() / "imported.m4a";
  const auto probe = AudioImporter::probe(sound);
  EXPECT_FALSE(probe.isMovie);
  EXPECT_EQ(ContentType::recordedFor(sound)->identifier, "public.mpeg-4-audio");
  EXPECT_EQ(probe.info.codec, "aac");
  // Passed through, not re-encoded: the same frames and about the same rate.
  EXPECT_EQ(probe.frameCount, tolva::AudioImportTests::speechFrames);
  EXPECT_NEAR(double(*probe.info.bitrate), double(*info.bitrate), 0.05 * double(*info.bitrate));
  EXPECT_LT(std::filesystem::file_size(sound), std::filesystem::file_size(madeFile("movie.mp4")));
  EXPECT_EQ(manifest.originalCodec, "aac");
  EXPECT_DOUBLE_EQ(manifest.startedAt.unixSeconds(), tolva::AudioImportTests::taggedCreationUnixSeconds);
  EXPECT_EQ(info.fileName, "movie.mp4");
}

TEST(AudioImport, MovieSoundOfAnotherCodecIsNotWritten) {
  TempFolder scratch;
  // Asking for a codec the movie's sound does not have: written, probed,
  // found different, and removed.
  EXPECT_FALSE(AudioImporter::exportMovieSound(madeFile("movie.mp4"), "alac", scratch.path()).has_value());
  EXPECT_FALSE(AudioImporter::exportMovieSound(madeFile("movie-pcm.mov"), "pcm", scratch.path()).has_value());
  EXPECT_FALSE(AudioImporter::exportMovieSound(madeFile("text.mp3"), "aac", scratch.path()).has_value());
  EXPECT_TRUE(namesIn(scratch.path()).empty());
}

TEST(AudioImport, ReplacesAnEarlierFileOfTheSameNameOnly) {
  TempFolder scratch;
  std::ofstream(scratch.path() / "imported.wav") << "an earlier import";
  std::ofstream(scratch.path() / "notes.txt") << "kept";
  AudioImporter::importFile(madeFile("speech.wav"), scratch.path());
  EXPECT_EQ(readBytes(scratch.path() / "imported.wav"), readBytes(madeFile("speech.wav")));
  EXPECT_EQ(readBytes(scratch.path() / "notes.txt"), "kept");
}

TEST(AudioImport, TicksFollowTheFileRate) {
  TempFolder scratch;
  const auto wav = scratch.path() / "forty-eight-thousand.wav";
  runFixtureCommand("sox " + madeFile("speech.wav").string() + " " + wav.string() + " trim 0 48000s");
  const auto [manifest, info] = AudioImporter::importFile(wav, scratch.path() / "into");
  EXPECT_EQ(manifest.segments()[0].frameCount, 48000);
  EXPECT_EQ(manifest.segments()[0].tickCount, 52245);  // 48,000 × 48,000 ÷ 44,100 = 52,244.9
  const auto [full, fullInfo] = AudioImporter::importFile(madeFile("speech.wav"), scratch.path() / "full");
  EXPECT_EQ(full.segments()[0].tickCount, 144000);  // 3 s
}

class RefusedImport : public ::testing::TestWithParam<const char*> {};

TEST_P(RefusedImport, LeavesTheDestinationUntouched) {
  TempFolder scratch;
  const auto folder = scratch.path() / "incoming";
  EXPECT_THROW(AudioImporter::importFile(madeFile(GetParam()), folder), ImportError);
  EXPECT_FALSE(std::filesystem::exists(folder));
}

INSTANTIATE_TEST_SUITE_P(MadeFiles, RefusedImport,
                         ::testing::Values("notes.xyz", "text.mp3", "empty.wav", "truncated.m4a", "truncated.wav",
                                           "half-second.wav", "silent.mp4", "protected.m4a"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (auto& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

TEST(AudioImport, AFolderThatCannotBeMadeIsCopyFailed) {
  TempFolder scratch;
  std::ofstream(scratch.path() / "a-file") << "not a folder";
  try {
    AudioImporter::importFile(madeFile("speech.wav"), scratch.path() / "a-file" / "incoming");
    ADD_FAILURE() << "imported below a file";
  } catch (const ImportError& error) {
    EXPECT_EQ(error.kind(), ImportError::Case::copyFailed);
  }
}

TEST(AudioImport, ProtectionHoldsWhateverTheUmask) {
  TempFolder scratch;
  const mode_t previous = ::umask(0);
  AudioImporter::importFile(madeFile("speech.wav"), scratch.path() / "open" / "incoming");
  ::umask(previous);
  EXPECT_EQ(modeOf(scratch.path() / "open"), 0700u);
  EXPECT_EQ(modeOf(scratch.path() / "open" / "incoming"), 0700u);
  EXPECT_EQ(modeOf(scratch.path() / "open" / "incoming" / "imported.wav"), 0600u);

  // Excluded from backup where the file system keeps user attributes.
  char value[16] = {};
  const auto file = scratch.path() / "open" / "incoming" / "imported.wav";
  const ssize_t size = ::getxattr(file.c_str(), "user.xdg.robots.backup", value, sizeof value);
  if (size < 0 && errno == ENOTSUP) GTEST_SKIP() << "no user attributes here";
  EXPECT_EQ(std::string(value, std::size_t(std::max<ssize_t>(size, 0))), "false");
}

}  // namespace

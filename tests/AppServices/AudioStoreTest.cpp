#include "AppServices/AppServicesError.hpp"
#include "AudioIO/AudioFileSource.hpp"
#include "ServicesFixture.hpp"
#include "TolvaCore/PathComponent.hpp"
#include "Vault/VaultError.hpp"

#include <atomic>
#include <thread>

namespace tolva::AppServices::Testing {
namespace {

namespace fs = std::filesystem;
using Role = RecordingTrackRole;

class AudioStoreTest : public ServicesTest {};

TEST_F(AudioStoreTest, SealingLeavesOnlySealedRegisteredFiles) {
  const auto session = makeSession();
  const auto manifest = manifestOf({Role::microphone}, 3);
  writeSegments(manifest, {0.25f});
  const auto plain = contentOf(recording / "segment-0001.caf");
  audio.sealRecording(manifest, recording, session);

  EXPECT_TRUE(fileNames(recording).empty());
  EXPECT_EQ(
      fileNames(paths.audioFolder(session)),
      (std::vector<std::string>{"segment-0001.caf.sealed", "segment-0002.caf.sealed", "segment-0003.caf.sealed"}));
  EXPECT_EQ(fs::status(paths.audioFolder(session)).permissions() & fs::perms::all, fs::perms::owner_all);
  const auto stored = records->listStoredFiles(session);
  ASSERT_EQ(stored.size(), 3u);
  for (const auto& file : stored) {
    const auto sealed = paths.audioFolder(session) / file.relativePath;
    EXPECT_EQ(file.kind, Records::StoredFileKind::masterAudio);
    EXPECT_EQ(file.byteCount, static_cast<std::int64_t>(fs::file_size(sealed)));
    EXPECT_EQ(fs::status(sealed).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // The sound data (a run of one repeated float) appears nowhere in clear.
    EXPECT_EQ(contentOf(sealed).find(plain.substr(plain.size() - 64)), std::string::npos);
  }
}

TEST_F(AudioStoreTest, AFailedSegmentEndsSealingWithEarlierOnesDone) {
  const auto session = makeSession();
  const auto manifest = manifestOf({Role::microphone}, 3);
  writeSegments(manifest, {0.25f});
  fs::remove(recording / "segment-0002.caf");
  EXPECT_THROW(audio.sealRecording(manifest, recording, session), Vault::VaultError);

  EXPECT_EQ(fileNames(recording), std::vector<std::string>{"segment-0003.caf"});
  EXPECT_EQ(fileNames(paths.audioFolder(session)), std::vector<std::string>{"segment-0001.caf.sealed"});
  EXPECT_EQ(records->listStoredFiles(session).size(), 1u);
}

TEST_F(AudioStoreTest, NamesThatLeaveTheFolderAreRefusedBeforeAnyFileIsTouched) {
  for (const std::string name : {"../escape.caf", "a/b.caf", "..", ""}) {
    const auto session = makeSession();
    auto manifest = manifestOf({Role::microphone}, 2);
    writeSegments(manifest, {0.25f});
    manifest.tracks[0].segments[1].fileName = name;
    EXPECT_THROW(audio.sealRecording(manifest, recording, session), TolvaCore::UnsafePathComponent) << name;
    EXPECT_FALSE(fs::exists(paths.audioFolder(session))) << name;
    EXPECT_TRUE(fs::exists(recording / "segment-0001.caf")) << name;

    records->setDuration(manifest, session);
    EXPECT_THROW(audio.openRecording(session), TolvaCore::UnsafePathComponent) << name;
    EXPECT_FALSE(fs::exists(paths.scratchFolder(session))) << name;
    fs::remove_all(recording);
    fs::create_directories(recording);
  }
}

TEST_F(AudioStoreTest, OpeningUnsealsWhatIsMissingOnce) {
  const auto manifest = manifestOf({Role::microphone}, 2);
  writeSegments(manifest, {0.25f});
  const auto original = contentOf(recording / "segment-0002.caf");
  const auto session = makeSession();
  records->setDuration(manifest, session);
  audio.sealRecording(manifest, recording, session);

  const auto opened = audio.openRecording(session);
  EXPECT_EQ(opened.manifest, manifest);
  EXPECT_EQ(opened.folder, paths.scratchFolder(session));
  EXPECT_EQ(fileNames(opened.folder), (std::vector<std::string>{"segment-0001.caf", "segment-0002.caf"}));
  EXPECT_EQ(contentOf(opened.folder / "segment-0002.caf"), original);
  EXPECT_EQ(fs::status(opened.folder).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(opened.folder / "segment-0002.caf").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(records->read([&](Records::Database& database) {
    return !database.queryOne("SELECT sound_used_at FROM session WHERE id = ?", {session})->isNull("sound_used_at");
  }));

  // A present plain copy is taken as it is.
  std::ofstream(opened.folder / "segment-0002.caf", std::ios::trunc) << "kept";
  audio.openRecording(session);
  EXPECT_EQ(contentOf(opened.folder / "segment-0002.caf"), "kept");

  audio.removeScratch(session);
  EXPECT_FALSE(fs::exists(opened.folder));
  audio.openRecording(session);
  EXPECT_EQ(contentOf(opened.folder / "segment-0002.caf"), original);
}

TEST_F(AudioStoreTest, ARecordingWithoutSegmentsMakesOnlyItsFolders) {
  const auto session = makeSession();
  const auto empty = RecordingManifest::singleTrack(TolvaCore::RecordingSource::recordedInApp, {}, {}, {}, std::nullopt,
                                                    false, Date{0});
  records->setDuration(empty, session);
  audio.sealRecording(empty, recording, session);
  EXPECT_TRUE(fs::is_directory(paths.audioFolder(session)));
  EXPECT_TRUE(records->listStoredFiles(session).empty());
  EXPECT_EQ(audio.openRecording(session).manifest, empty);
  EXPECT_TRUE(fs::is_directory(paths.scratchFolder(session)));
  EXPECT_TRUE(fileNames(paths.scratchFolder(session)).empty());
}

TEST_F(AudioStoreTest, OpensRunningAtOnceEachFinishTheSameCopies) {
  const auto session = sealedSession(manifestOf({Role::microphone}, 3), {0.25f});
  std::vector<std::thread> openers;
  std::atomic<int> failures{0};
  for (int i = 0; i < 4; ++i)
    openers.emplace_back([&] {
      try {
        audio.openRecording(session);
      } catch (const std::exception&) {
        ++failures;
      }
    });
  for (auto& opener : openers) opener.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(fileNames(paths.scratchFolder(session)),
            (std::vector<std::string>{"segment-0001.caf", "segment-0002.caf", "segment-0003.caf"}));
}

TEST_F(AudioStoreTest, OpeningFailsWithoutManifestOrSealedSound) {
  const auto bare = makeSession();
  EXPECT_TRUE(throwsError([&] { audio.openRecording(bare); }, AppServicesError(AppServicesError::Case::noRecording)));

  const auto session = sealedSession(manifestOf({Role::microphone}, 2), {0.25f});
  fs::remove(paths.audioFolder(session) / "segment-0002.caf.sealed");
  EXPECT_TRUE(
      throwsError([&] { audio.openRecording(session); }, AppServicesError(AppServicesError::Case::audioDestroyed)));
  EXPECT_EQ(fileNames(paths.scratchFolder(session)), std::vector<std::string>{"segment-0001.caf"});
}

TEST_F(AudioStoreTest, AFailedUnsealLeavesNoPlainBytes) {
  const auto session = sealedSession(manifestOf({Role::microphone}, 1), {0.25f});
  const auto sealed = paths.audioFolder(session) / "segment-0001.caf.sealed";
  auto bytes = contentOf(sealed);
  bytes[bytes.size() / 2] ^= 0x40;
  std::ofstream(sealed, std::ios::binary | std::ios::trunc) << bytes;

  // The second of three frames fails, after the first was written out.
  EXPECT_THROW(audio.openRecording(session), Vault::VaultError);
  EXPECT_TRUE(fileNames(paths.scratchFolder(session)).empty());
}

TEST_F(AudioStoreTest, ASealedFileOpensOnlyAsItsOwnSegment) {
  const auto session = sealedSession(manifestOf({Role::microphone}, 2), {0.25f});
  const auto folder = paths.audioFolder(session);
  fs::rename(folder / "segment-0001.caf.sealed", folder / "swap");
  fs::rename(folder / "segment-0002.caf.sealed", folder / "segment-0001.caf.sealed");
  fs::rename(folder / "swap", folder / "segment-0002.caf.sealed");
  EXPECT_THROW(audio.openRecording(session), Vault::VaultError);
}

TEST_F(AudioStoreTest, SourcesCoverTheWholeRecordingPerTrackAndMixed) {
  const auto session = sealedSession(manifestOf({Role::system, Role::microphone}, 2), {0.25f, 0.5f});
  const auto tracks = audio.trackSources(session);
  ASSERT_EQ(tracks.size(), 2u);
  EXPECT_EQ(tracks.at(Role::system)->frameCount(), 96'000);
  EXPECT_FLOAT_EQ(tracks.at(Role::system)->readFrames(60'000, 60'001).at(0), 0.25f);
  EXPECT_FLOAT_EQ(tracks.at(Role::microphone)->readFrames(60'000, 60'001).at(0), 0.5f);
  const auto master = audio.masterSource(session);
  EXPECT_EQ(master->sampleRate(), 48'000);
  EXPECT_EQ(master->frameCount(), 96'000);
  EXPECT_FLOAT_EQ(master->readFrames(60'000, 60'001).at(0), 0.75f);
}

TEST_F(AudioStoreTest, OneTrackPlaysItsOwnSegments) {
  const auto manifest = manifestOf({Role::microphone}, 2);
  const auto session = sealedSession(manifest, {0.25f});
  const auto played = audio.playbackAudio(session);
  EXPECT_EQ(played.manifest, manifest);
  EXPECT_FALSE(fs::exists(played.folder / "mix.caf"));
}

TEST_F(AudioStoreTest, TwoTracksPlayOneClippedMixMadeOnce) {
  const auto manifest = manifestOf({Role::system, Role::microphone}, 2);
  const auto session = sealedSession(manifest, {0.7f, 0.6f});
  const auto played = audio.playbackAudio(session);
  ASSERT_EQ(played.manifest.tracks.size(), 1u);
  EXPECT_EQ(played.manifest.tracks[0].role, Role::microphone);
  EXPECT_EQ(played.manifest.tracks[0].segments,
            (std::vector<RecordingSegment>{{"mix.caf", 0, 96'000, 48'000, 96'000}}));
  EXPECT_EQ(played.manifest.startedAt, manifest.startedAt);
  EXPECT_EQ(fs::status(played.folder / "mix.caf").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  AudioIO::AudioFileSource mix(played.folder / "mix.caf");
  EXPECT_EQ(mix.frameCount(), 96'000);
  for (float sample : mix.readFrames(0, 96'000)) ASSERT_EQ(sample, 1.0f);
  EXPECT_FALSE(fs::exists(played.folder / "partial-mix.caf"));

  std::ofstream(played.folder / "mix.caf", std::ios::trunc) << "kept";
  EXPECT_EQ(audio.playbackAudio(session), played);
  EXPECT_EQ(contentOf(played.folder / "mix.caf"), "kept");
}

TEST_F(AudioStoreTest, AStoppedMixLeavesOnlyItsPartialFile) {
  const auto session = sealedSession(manifestOf({Role::system, Role::microphone}, 1), {0.1f, 0.1f});
  TolvaCore::StopSource stop;
  stop.request_stop();
  EXPECT_THROW(audio.playbackAudio(session, stop.get_token()), TolvaCore::CancellationError);
  EXPECT_FALSE(fs::exists(paths.scratchFolder(session) / "mix.caf"));
  EXPECT_TRUE(fs::exists(paths.scratchFolder(session) / "partial-mix.caf"));
  audio.playbackAudio(session);
  EXPECT_TRUE(fs::exists(paths.scratchFolder(session) / "mix.caf"));
  EXPECT_FALSE(fs::exists(paths.scratchFolder(session) / "partial-mix.caf"));
}

TEST_F(AudioStoreTest, RemovingFilesTakesBothFoldersAndMissingOnesAreNoError) {
  const auto session = sealedSession(manifestOf({Role::microphone}, 1), {0.25f});
  audio.openRecording(session);
  audio.removeFiles(session);
  EXPECT_FALSE(fs::exists(paths.audioFolder(session)));
  EXPECT_FALSE(fs::exists(paths.scratchFolder(session)));
  audio.removeFiles(session);
}

}  // namespace
}  // namespace tolva::AppServices::Testing

#include "Capture/AlacSegmentFile.hpp"
#include "Capture/JournalWriter.hpp"
#include "Capture/ManifestRecovery.hpp"

#include "RecordingSound.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>

namespace tolva::Capture {
namespace {

namespace fs = std::filesystem;
using ManifestRecovery::FileFacts;
using TolvaCore::Date;
using TolvaCore::RecordingSegment;
using TolvaCore::RecordingTrackRole;
using TolvaCore::SampleRange;

constexpr std::int64_t length = 48000;  // segment length of these recordings

void makeSegmentFile(const fs::path& file, TolvaCore::Ticks start, std::int64_t frames, bool finished = true) {
  AlacSegmentFile segment(file);
  const auto sound = CaptureTests::soundFrom(start, frames);
  segment.append(sound.data(), sound.size());
  if (finished) segment.finish();
}

void writeJournal(const fs::path& file, const std::vector<JournalEntry>& entries) {
  JournalWriter journal(file);
  for (const auto& entry : entries) journal.append(entry);
}

RecordingSegment closed(const char* name, TolvaCore::Ticks start, std::int64_t frames) {
  return RecordingSegment{name, start, frames, 48000, frames};
}

// started, segment 1 opened and closed, segment 2 opened and never closed.
std::vector<JournalEntry> interruptedJournal(const std::string& prefix, Date at = Date{5}) {
  return {
      {JournalEntry::Started{at, 48000}},
      {JournalEntry::Opened{prefix + "0001.caf", 0}},
      {JournalEntry::Closed{closed((prefix + "0001.caf").c_str(), 0, length)}},
      {JournalEntry::Opened{prefix + "0002.caf", length}},
  };
}

class ManifestRecoveryTest : public ::testing::Test {
 protected:
  fs::path path(const std::string& name) const { return folder.path() / name; }
  TempFolder folder;
};

TEST_F(ManifestRecoveryTest, TheJournalGivesClosedSegmentsAndMeasuresTheOpenOne) {
  writeJournal(path("recording.journal"), interruptedJournal("segment-"));
  makeSegmentFile(path("segment-0001.caf"), 0, 100);  // closed: the journal's length counts
  makeSegmentFile(path("segment-0002.caf"), length, length / 2);
  makeSegmentFile(path("segment-0003.caf"), 0, 10);  // the prepared next file: named by no line

  const auto manifest = ManifestRecovery::recover(folder.path());
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->segments(), (std::vector<RecordingSegment>{closed("segment-0001.caf", 0, length),
                                                                  closed("segment-0002.caf", length, length / 2)}));
  EXPECT_TRUE(manifest->gaps().empty());
  EXPECT_EQ(manifest->startedAt, Date{5});
  EXPECT_EQ(manifest->tracks[0].role, RecordingTrackRole::microphone);

  // Without the first file its segment is dropped and a gap takes its place.
  fs::remove(path("segment-0001.caf"));
  const auto without = ManifestRecovery::recover(folder.path());
  ASSERT_TRUE(without);
  EXPECT_EQ(without->segments(), (std::vector<RecordingSegment>{closed("segment-0002.caf", length, length / 2)}));
  EXPECT_EQ(without->gaps(), (std::vector<SampleRange>{SampleRange(0, length)}));
}

TEST_F(ManifestRecoveryTest, AnUnfinishedOpenSegmentIsCompletedToItsLastWholePacket) {
  writeJournal(path("recording.journal"), interruptedJournal("segment-"));
  makeSegmentFile(path("segment-0001.caf"), 0, length);
  makeSegmentFile(path("segment-0002.caf"), length, 3 * 4096 + 500, false);
  const auto manifest = ManifestRecovery::recover(folder.path());
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->segments().back(), closed("segment-0002.caf", length, 3 * 4096));
  EXPECT_FALSE(fs::exists(AlacSegmentFile::packetLogPath(path("segment-0002.caf"))));
}

TEST_F(ManifestRecoveryTest, WithoutAStartedLineASingleTrackFolderIsScanned) {
  std::ofstream(path("recording.journal")) << "{\"started\":{\"at\":";
  makeSegmentFile(path("segment-0002.caf"), 0, 300);
  makeSegmentFile(path("segment-0001.caf"), 0, 200);
  makeSegmentFile(path("microphone-0001.caf"), 0, 50);  // a role's file is only reached through its journal
  const auto manifest = ManifestRecovery::recover(folder.path());
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->segments(), (std::vector<RecordingSegment>{closed("segment-0001.caf", 0, 200),
                                                                  closed("segment-0002.caf", 200, 300)}));
  EXPECT_TRUE(manifest->markers.empty());
}

TEST_F(ManifestRecoveryTest, MultiTrackFoldersRecoverEachTrackFromItsJournal) {
  writeJournal(path("microphone.journal"), interruptedJournal("microphone-", Date{9}));
  writeJournal(path("system.journal"), interruptedJournal("system-", Date{7}));
  makeSegmentFile(path("microphone-0001.caf"), 0, 10);
  makeSegmentFile(path("system-0001.caf"), 0, 10);
  const auto manifest = ManifestRecovery::recover(folder.path());
  ASSERT_TRUE(manifest);
  ASSERT_EQ(manifest->tracks.size(), 2u);
  EXPECT_EQ(manifest->tracks[0].role, RecordingTrackRole::microphone);
  EXPECT_EQ(manifest->tracks[1].role, RecordingTrackRole::system);
  EXPECT_EQ(manifest->startedAt, Date{7});

  // An unreadable journal loses only its own track.
  fs::remove(path("system.journal"));
  fs::create_directory(path("system.journal"));
  const auto one = ManifestRecovery::recover(folder.path());
  ASSERT_TRUE(one);
  ASSERT_EQ(one->tracks.size(), 1u);
  EXPECT_EQ(one->tracks[0].role, RecordingTrackRole::microphone);
}

TEST_F(ManifestRecoveryTest, NothingUsableGivesNone) {
  EXPECT_FALSE(ManifestRecovery::recover(folder.path()));
  // Journals without "started" lines: the files are not scanned.
  writeJournal(path("microphone.journal"), {{JournalEntry::Opened{"microphone-0001.caf", 0}}});
  writeJournal(path("system.journal"), {});
  makeSegmentFile(path("segment-0001.caf"), 0, 10);
  EXPECT_FALSE(ManifestRecovery::recover(folder.path()));
  EXPECT_THROW(ManifestRecovery::recover(path("missing")), fs::filesystem_error);
}

TEST_F(ManifestRecoveryTest, NamesThatLeaveTheFolderAreNeverOpened) {
  std::vector<std::string> asked;
  const auto manifest = ManifestRecovery::manifestFromJournal(
      {
          {JournalEntry::Started{Date{1}, 48000}},
          {JournalEntry::Opened{"../outside.caf", 0}},
          {JournalEntry::Closed{closed("../outside.caf", 0, 10)}},
          {JournalEntry::Opened{"/etc/passwd", 10}},
          {JournalEntry::Opened{"segment-0002.caf", 20}},
      },
      [&](const std::string& name) {
        asked.push_back(name);
        return true;
      },
      [&](const std::string& name) {
        asked.push_back(name);
        return std::optional<FileFacts>(FileFacts{48000, 96000, std::nullopt});
      });
  ASSERT_TRUE(manifest);
  EXPECT_EQ(asked, std::vector<std::string>{"segment-0002.caf"});
  // A file at another rate is counted in ticks of 48 kHz.
  EXPECT_EQ(manifest->segments(), (std::vector<RecordingSegment>{RecordingSegment{"segment-0002.caf", 20, 24000, 96000, 48000}}));
  EXPECT_EQ(manifest->gaps(), (std::vector<SampleRange>{SampleRange(0, 20)}));
  EXPECT_FALSE(ManifestRecovery::facts("../x.caf", folder.path()));
}

// Ticks that would end past the 64-bit clock make their line or file
// unusable; recovery goes on with the rest instead of failing on a sum.
TEST_F(ManifestRecoveryTest, SegmentsEndingPastTheTickClockAreUnusable) {
  constexpr TolvaCore::Ticks top = std::numeric_limits<TolvaCore::Ticks>::max();
  makeSegmentFile(path("segment-0001.caf"), 0, length);
  makeSegmentFile(path("segment-0002.caf"), length, 100);
  const std::vector<RecordingSegment> firstOnly{closed("segment-0001.caf", 0, length)};

  auto opened = interruptedJournal("segment-");
  opened.back() = {JournalEntry::Opened{"segment-0002.caf", top}};
  writeJournal(path("recording.journal"), opened);
  const auto fromOpened = ManifestRecovery::recover(folder.path());
  ASSERT_TRUE(fromOpened);
  EXPECT_EQ(fromOpened->segments(), firstOnly);

  auto closedLate = interruptedJournal("segment-");
  closedLate.back() = {JournalEntry::Closed{closed("segment-0002.caf", top, 100)}};
  closedLate.push_back({JournalEntry::Opened{"segment-0003.caf", 2 * length}});
  writeJournal(path("recording.journal"), closedLate);
  const auto fromClosed = ManifestRecovery::recover(folder.path());
  ASSERT_TRUE(fromClosed);
  EXPECT_EQ(fromClosed->segments(), firstOnly);

  const std::int64_t huge = 5'000'000'000'000'000'000;  // fits alone, not twice
  const auto scanned = ManifestRecovery::manifestFromFiles(
      {{"segment-0001.caf", FileFacts{huge, 48000, std::nullopt}},
       {"segment-0002.caf", FileFacts{huge, 48000, std::nullopt}},
       {"segment-0003.caf", FileFacts{1, 48000000, std::nullopt}}},  // rounds to no ticks: still fits
      Date{99});
  ASSERT_TRUE(scanned);
  EXPECT_EQ(scanned->segments(), (std::vector<RecordingSegment>{RecordingSegment{"segment-0001.caf", 0, huge, 48000, huge},
                                                                 RecordingSegment{"segment-0003.caf", huge, 0, 48000000, 1}}));
}

// A link planted in a recording folder must not let recovery or a new
// recording cut or rewrite the file it points to.
TEST_F(ManifestRecoveryTest, NothingIsWrittenThroughALink) {
  TempFolder outside;
  const auto victim = outside.path() / "victim.caf";
  makeSegmentFile(victim, 0, 3 * 4096 + 10, false);
  const auto readBytes = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string victimBytes = readBytes(victim);
  const std::string victimLog = readBytes(AlacSegmentFile::packetLogPath(victim));

  fs::create_symlink(victim, path("segment-0001.caf"));
  fs::copy_file(AlacSegmentFile::packetLogPath(victim), path("segment-0001.caf.packets"));
  EXPECT_THROW(AlacSegmentFile::repairUnfinished(path("segment-0001.caf")), std::system_error);
  ManifestRecovery::recover(folder.path());
  EXPECT_EQ(readBytes(victim), victimBytes);

  // Nor is a journal or a segment file created through one.
  fs::create_symlink(victim, path("recording.journal"));
  EXPECT_THROW(JournalWriter{path("recording.journal")}, std::system_error);
  fs::create_symlink(victim, path("segment-0002.caf"));
  EXPECT_THROW(AlacSegmentFile{path("segment-0002.caf")}, std::system_error);
  fs::create_symlink(AlacSegmentFile::packetLogPath(victim), path("segment-0003.caf.packets"));
  EXPECT_THROW(AlacSegmentFile{path("segment-0003.caf")}, std::system_error);
  EXPECT_EQ(readBytes(victim), victimBytes);
  EXPECT_EQ(readBytes(AlacSegmentFile::packetLogPath(victim)), victimLog);
}

TEST_F(ManifestRecoveryTest, ScannedFilesLieEndToEndInNameOrder) {
  const auto manifest = ManifestRecovery::manifestFromFiles(
      {
          {"segment-0002.caf", FileFacts{100, 48000, Date{30}}},
          {"segment-0001.caf", FileFacts{50, 24000, Date{20}}},
          {"segment-0003.caf", FileFacts{0, 48000, Date{10}}},   // no frames
          {"segment-0004.caf", FileFacts{10, 0, Date{10}}},      // no rate
      },
      Date{99});
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->segments(), (std::vector<RecordingSegment>{RecordingSegment{"segment-0001.caf", 0, 100, 24000, 50},
                                                                  RecordingSegment{"segment-0002.caf", 100, 100, 48000, 100}}));
  EXPECT_EQ(manifest->startedAt, Date{20});
  const auto undated = ManifestRecovery::manifestFromFiles({{"segment-0001.caf", FileFacts{1, 48000, std::nullopt}}}, Date{99});
  EXPECT_EQ(undated->startedAt, Date{99});
  EXPECT_FALSE(ManifestRecovery::manifestFromFiles({}, Date{99}));
}

}  // namespace
}  // namespace tolva::Capture

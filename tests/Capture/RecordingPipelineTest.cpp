#include "Capture/ManifestRecovery.hpp"
#include "Capture/RecordingPipeline.hpp"

#include "AudioIO/AudioFileSource.hpp"
#include "RecordingSound.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace tolva::Capture {
namespace {

namespace fs = std::filesystem;
using CaptureTests::soundFrom;
using TolvaCore::RecordingSegment;
using TolvaCore::SampleRange;

class RecordingPipelineTest : public ::testing::Test {
 protected:
  // Segments of 24,000 frames (0.5 s).
  std::unique_ptr<RecordingPipeline> make(std::optional<TolvaCore::RecordingTrackRole> role = std::nullopt) {
    RecorderConfiguration configuration{folder.path() / "rec", 0.5, false, 3};
    return std::make_unique<RecordingPipeline>(configuration, TolvaCore::Date{42}, role,
                                               std::make_shared<SystemFileGate>(),
                                               [this](const RecorderEvent& event) { events.push_back(event); });
  }
  fs::path dir() const { return folder.path() / "rec"; }
  std::vector<JournalEntry> journal(const char* name = "recording.journal") const {
    return ManifestRecovery::readJournal(dir() / name);
  }
  template <class T>
  std::vector<T> eventsOf() const {
    std::vector<T> found;
    for (const auto& event : events)
      if (const auto* e = std::get_if<T>(&event.value)) found.push_back(*e);
    return found;
  }
  void feed(RecordingPipeline& pipeline, std::int64_t frames, std::int64_t block = 4800) {
    for (std::int64_t done = 0; done < frames; done += block) {
      const auto count = std::min(block, frames - done);
      pipeline.append(soundFrom(pipeline.ledger().position, count));
    }
  }

  TempFolder folder;
  std::vector<RecorderEvent> events;
};

TEST_F(RecordingPipelineTest, TheFirstBlockOpensIndexOneAtTickZero) {
  auto pipeline = make();
  struct stat info {};
  ASSERT_EQ(::stat(dir().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700);
  EXPECT_EQ(journal(), (std::vector<JournalEntry>{{JournalEntry::Started{TolvaCore::Date{42}, 48000}}}));
  EXPECT_FALSE(fs::exists(dir() / "segment-0001.caf"));

  pipeline->append(soundFrom(0, 100));
  EXPECT_EQ(journal().back(), (JournalEntry{JournalEntry::Opened{"segment-0001.caf", 0}}));
  EXPECT_TRUE(events.empty());  // under one level window
}

TEST_F(RecordingPipelineTest, AStraddlingBlockSealsThenOpensThePreparedFile) {
  auto pipeline = make(TolvaCore::RecordingTrackRole::system);
  feed(*pipeline, 24000 - 2400);
  EXPECT_TRUE(fs::exists(dir() / "system-0002.caf"));  // prepared ahead
  events.clear();
  pipeline->append(soundFrom(21600, 4800));

  const RecordingSegment first{"system-0001.caf", 0, 24000, 48000, 24000};
  const auto lines = journal("system.journal");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 2], (JournalEntry{JournalEntry::Closed{first}}));
  EXPECT_EQ(lines.back(), (JournalEntry{JournalEntry::Opened{"system-0002.caf", 24000}}));
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0], (RecorderEvent{RecorderEvent::SegmentClosed{first}}));
  EXPECT_TRUE(std::holds_alternative<RecorderEvent::Level>(events[1].value));
  EXPECT_EQ(events[2], (RecorderEvent{RecorderEvent::Elapsed{26400}}));
  EXPECT_EQ(pipeline->sealedSegments(), std::vector<RecordingSegment>{first});

  // The sealed file is complete and holds exactly what was fed.
  AudioIO::AudioFileSource source(dir() / "system-0001.caf");
  EXPECT_EQ(source.readFrames(0, source.frameCount()), soundFrom(0, 24000));
}

TEST_F(RecordingPipelineTest, AGapSealsTheSegmentAndMovesTheClock) {
  auto pipeline = make();
  feed(*pipeline, 9600);
  events.clear();
  pipeline->markGap(96000);
  const RecordingSegment first{"segment-0001.caf", 0, 9600, 48000, 9600};
  EXPECT_EQ(events, (std::vector<RecorderEvent>{{RecorderEvent::SegmentClosed{first}},
                                                {RecorderEvent::Elapsed{9600 + 96000}}}));
  EXPECT_EQ(journal().back(), (JournalEntry{JournalEntry::Gap{SampleRange(9600, 105600)}}));
  pipeline->append(soundFrom(105600, 100));
  EXPECT_EQ(journal().back(), (JournalEntry{JournalEntry::Opened{"segment-0002.caf", 105600}}));

  // A gap of 0 closes the segment but records nothing more.
  events.clear();
  pipeline->markGap(0);
  EXPECT_EQ(eventsOf<RecorderEvent::Elapsed>().size(), 0u);
  EXPECT_EQ(std::get<JournalEntry::Closed>(journal().back().value).segment.fileName, "segment-0002.caf");
  // Closing with nothing open changes nothing.
  pipeline->closeOpenSegment();
  EXPECT_EQ(pipeline->sealedSegments().size(), 2u);
}

TEST_F(RecordingPipelineTest, ARefusedNextFileLetsTheSegmentGrowAndIsReportedOnce) {
  auto pipeline = make();
  fs::create_directories(dir() / "segment-0002.caf");  // a file cannot be created over a folder
  feed(*pipeline, 24000 + 240000 + 4800);
  EXPECT_EQ(eventsOf<RecorderEvent::SegmentFileRefused>(), (std::vector<RecorderEvent::SegmentFileRefused>{{EISDIR}}));
  EXPECT_TRUE(pipeline->sealedSegments().empty());
  EXPECT_EQ(pipeline->ledger().open->frames, 268800);

  fs::remove(dir() / "segment-0002.caf");
  feed(*pipeline, 240000);  // the retry comes within the next 5 s of sound
  ASSERT_FALSE(pipeline->sealedSegments().empty());
  const auto& grown = pipeline->sealedSegments().front();
  EXPECT_EQ(grown.fileName, "segment-0001.caf");
  EXPECT_GT(grown.frameCount, 24000);
  AudioIO::AudioFileSource source(dir() / grown.fileName);
  EXPECT_EQ(source.frameCount(), grown.frameCount);
  EXPECT_EQ(eventsOf<RecorderEvent::SegmentFileRefused>().size(), 1u);
}

TEST_F(RecordingPipelineTest, FinishingKeepsSealedSegmentsAndRemovesThePreparedFile) {
  auto pipeline = make();
  feed(*pipeline, 30000);
  pipeline->addMarker(TolvaCore::Marker{TolvaCore::Uuid::random(), TolvaCore::Marker::Kind::moment, 100, std::nullopt});
  pipeline->finish();
  EXPECT_EQ(pipeline->sealedSegments().size(), 2u);
  EXPECT_FALSE(fs::exists(dir() / "segment-0003.caf"));
  for (const auto& entry : fs::directory_iterator(dir())) {
    EXPECT_NE(entry.path().extension(), ".packets");
    struct stat info {};
    ::stat(entry.path().c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600) << entry.path();
  }
  const auto recovered = ManifestRecovery::recover(dir());
  ASSERT_TRUE(recovered);
  EXPECT_EQ(recovered->segments(), pipeline->sealedSegments());
  EXPECT_EQ(recovered->markers, pipeline->markers());
}

// The file size limit makes a segment write fail part-way, as a full disk would.
TEST_F(RecordingPipelineTest, AWriteFailureSealsWhatReachedTheFileAndStopsUntilCleared) {
  auto pipeline = make();
  feed(*pipeline, 9600);
  const auto segmentSize = fs::file_size(dir() / "segment-0001.caf");

  auto* previousHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit tight = saved;
  tight.rlim_cur = segmentSize + 6000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  events.clear();
  EXPECT_THROW(pipeline->append(soundFrom(9600, 20000)), std::system_error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previousHandler);

  EXPECT_TRUE(pipeline->failed());
  ASSERT_EQ(pipeline->sealedSegments().size(), 1u);
  const auto sealed = pipeline->sealedSegments()[0];
  EXPECT_EQ(sealed.fileName, "segment-0001.caf");
  EXPECT_EQ(sealed.frameCount % 4096, 0);
  EXPECT_GT(sealed.frameCount, 9600 - 4096);
  EXPECT_LT(sealed.frameCount, 29600);
  AudioIO::AudioFileSource source(dir() / "segment-0001.caf");
  EXPECT_EQ(source.readFrames(0, source.frameCount()), soundFrom(0, sealed.frameCount));
  EXPECT_EQ(journal().back(), (JournalEntry{JournalEntry::Closed{sealed}}));
  EXPECT_EQ(eventsOf<RecorderEvent::Level>().size(), 0u);  // a failed block is not metered

  const auto lines = journal().size();
  pipeline->append(soundFrom(29600, 4800));
  EXPECT_EQ(journal().size(), lines);

  pipeline->clearFailure();
  pipeline->append(soundFrom(34400, 4800));
  // Ignored blocks do not move the clock; the planned index 2 is never reused.
  EXPECT_EQ(journal().back(), (JournalEntry{JournalEntry::Opened{"segment-0003.caf", 29600}}));
}

}  // namespace
}  // namespace tolva::Capture

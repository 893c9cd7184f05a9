#include "Capture/RecordingFormat.hpp"
#include "Capture/SegmentGaps.hpp"
#include "Capture/SegmentLedger.hpp"

#include <gtest/gtest.h>

namespace tolva::Capture {
namespace {

using TolvaCore::RecordingSegment;
using TolvaCore::SampleRange;
using Slice = SegmentLedger::Slice;

RecordingSegment segment(const char* name, std::int64_t start, std::int64_t frames) {
  return RecordingSegment{name, start, frames, 48000, frames};
}

TEST(SegmentLedgerTest, FramesPerSegmentComeFromSecondsRoundedAtLeastOne) {
  EXPECT_EQ(SegmentLedger("segment-", 60).framesPerSegment, 60 * 48000);
  EXPECT_EQ(SegmentLedger("segment-", 0.0000104).framesPerSegment, 1);  // 0.4992 frames
  EXPECT_EQ(SegmentLedger("segment-", 0.0000105).framesPerSegment, 1);
  EXPECT_EQ(SegmentLedger("segment-", 0).framesPerSegment, 1);
  EXPECT_THROW(SegmentLedger("segment-", INFINITY), std::logic_error);
}

TEST(SegmentLedgerTest, BlocksAreCutAtSegmentBoundaries) {
  SegmentLedger ledger("segment-", 60);
  const std::int64_t length = 60 * 48000;
  auto first = ledger.slices(length - 4800, true);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], (Slice{"segment-0001.caf", 0, 0, length - 4800, true, std::nullopt}));

  // A block ending exactly on the boundary closes the segment.
  auto second = ledger.slices(4800, true);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].closes, segment("segment-0001.caf", 0, length));
  EXPECT_FALSE(ledger.open);

  auto third = ledger.slices(10, true);
  EXPECT_EQ(third, (std::vector<Slice>{Slice{"segment-0002.caf", length, 0, 10, true, std::nullopt}}));
  EXPECT_EQ(ledger.position, length + 10);
}

TEST(SegmentLedgerTest, AStraddlingBlockClosesThenOpens) {
  SegmentLedger ledger("microphone-", 0.0005);  // 24 frames
  ledger.slices(20, true);
  const auto slices = ledger.slices(10, true);
  EXPECT_EQ(slices, (std::vector<Slice>{
                        Slice{"microphone-0001.caf", 0, 0, 4, false, segment("microphone-0001.caf", 0, 24)},
                        Slice{"microphone-0002.caf", 24, 4, 6, true, std::nullopt},
                    }));
  // A block longer than a segment gives a slice per boundary plus one.
  const auto long_ = ledger.slices(60, true);
  ASSERT_EQ(long_.size(), 3u);
  std::int64_t covered = 0;
  for (const auto& slice : long_) {
    EXPECT_EQ(slice.offset, covered);
    covered += slice.count;
  }
  EXPECT_EQ(covered, 60);
  EXPECT_EQ(ledger.segments.size(), 3u);
}

TEST(SegmentLedgerTest, WithoutRollingTheSegmentGrowsThenClosesWithItsTrueLength) {
  SegmentLedger ledger("segment-", 0.0005);  // 24 frames
  ledger.slices(20, true);
  const auto grown = ledger.slices(30, false);
  ASSERT_EQ(grown.size(), 1u);
  EXPECT_FALSE(grown[0].closes);
  EXPECT_EQ(ledger.open->frames, 50);

  const auto next = ledger.slices(5, true);
  EXPECT_EQ(next, (std::vector<Slice>{
                      Slice{"segment-0001.caf", 0, 0, 0, false, segment("segment-0001.caf", 0, 50)},
                      Slice{"segment-0002.caf", 50, 0, 5, true, std::nullopt},
                  }));
  // No frames: only a pending close, or nothing.
  EXPECT_TRUE(ledger.slices(0, true).empty());
}

TEST(SegmentLedgerTest, GapsAdvanceThePositionAndIndexesNeverRepeat) {
  SegmentLedger ledger("segment-", 1);
  EXPECT_FALSE(ledger.markGap(0));
  EXPECT_EQ(ledger.position, 0);
  EXPECT_EQ(ledger.markGap(96000), SampleRange(0, 96000));
  ledger.slices(10, true);
  ledger.closeOpen();
  EXPECT_EQ(ledger.segments.back(), segment("segment-0001.caf", 96000, 10));
  EXPECT_EQ(ledger.nextFileName(), "segment-0002.caf");
  ledger.nextIndex = 9999;
  EXPECT_EQ(ledger.nextFileName(), "segment-9999.caf");
  ledger.nextIndex = 10000;
  EXPECT_EQ(ledger.nextFileName(), "segment-10000.caf");
}

TEST(SegmentLedgerTest, FileNamesFollowTheTrackRole) {
  EXPECT_EQ(RecordingFormat::roleSegmentFilePrefix(TolvaCore::RecordingTrackRole::system), "system-");
  EXPECT_EQ(RecordingFormat::roleJournalFileName(TolvaCore::RecordingTrackRole::microphone), "microphone.journal");
  EXPECT_EQ(RecordingFormat::segmentFileName("microphone-", 1), "microphone-0001.caf");
}

TEST(SegmentGapsTest, GapsAreTheHolesBetweenSegmentsFromTickZero) {
  struct Case {
    std::vector<RecordingSegment> segments;
    std::vector<SampleRange> gaps;
  };
  const Case cases[] = {
      {{}, {}},
      {{segment("a", 96000, 10)}, {SampleRange(0, 96000)}},
      {{segment("a", 0, 10), segment("b", 10, 10)}, {}},
      {{segment("a", 0, 10), segment("b", 5, 10), segment("c", 30, 1)}, {SampleRange(15, 30)}},
      {{segment("a", 0, 100), segment("b", 20, 10), segment("c", 90, 1)}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(gaps(c.segments), c.gaps);
}

}  // namespace
}  // namespace tolva::Capture

#include "Capture/TrackAlignment.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tolva::CaptureTests {
namespace {

using Capture::TrackAlignment;
using TolvaCore::Ticks;

// A track that keeps what a pipeline would be asked to do, without files.
struct TrackLog {
  struct Ledger {
    Ticks position = 0;
  };
  Ledger ledger_;
  bool keepsSound = true;
  std::vector<float> sound;  // appended samples, in order
  std::vector<std::pair<Ticks, Ticks>> gaps;
  int closes = 0;

  const Ledger& ledger() const { return ledger_; }
  void closeOpenSegment() { ++closes; }
  void markGap(Ticks ticks) {
    if (ticks <= 0) return;
    gaps.emplace_back(ledger_.position, ticks);
    ledger_.position += ticks;
  }
  void append(const std::vector<float>& samples) { append(samples.data(), samples.size()); }
  void append(const float* samples, std::size_t count) {
    if (keepsSound) sound.insert(sound.end(), samples, samples + count);
    ledger_.position += Ticks(count);
  }
};

std::vector<float> ramp(std::size_t count) {
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = float(i + 1);
  return samples;
}

struct OffsetCase {
  Ticks offset;
  Ticks zerosFirst;   // silence written before the block
  Ticks dropped;      // samples cut from the block's start
  bool breaks;        // segment closed and a gap recorded
};

class PlacementTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(PlacementTest, OffsetsWithinARun) {
  const auto& c = GetParam();
  const TrackAlignment alignment(100.0);
  TrackLog track;
  track.append(std::vector<float>(48000, 0.5f));
  const auto block = ramp(4800);
  alignment.place(track, 100.0 + double(48000 + c.offset) / 48000.0, block, false);

  EXPECT_EQ(track.closes, c.breaks ? 1 : 0);
  if (c.breaks) {
    ASSERT_EQ(track.gaps.size(), 1u);
    EXPECT_EQ(track.gaps[0], std::make_pair(Ticks(48000), c.offset));
  }
  const auto written = std::vector<float>(track.sound.begin() + 48000, track.sound.end());
  std::vector<float> expected(std::size_t(c.zerosFirst), 0.0f);
  expected.insert(expected.end(), block.begin() + c.dropped, block.end());
  EXPECT_EQ(written, expected);
}

INSTANTIATE_TEST_SUITE_P(Offsets, PlacementTest,
                         ::testing::Values(OffsetCase{0, 0, 0, false}, OffsetCase{48, 0, 0, false},
                                           OffsetCase{-48, 0, 0, false}, OffsetCase{49, 49, 0, false},
                                           OffsetCase{-49, 0, 49, false}, OffsetCase{24000, 24000, 0, false},
                                           OffsetCase{24001, 0, 0, true}, OffsetCase{-6000, 0, 4800, false}));

TEST(TrackAlignmentTest, FirstBlocksOfARunStartAfterAGapOrLoseWhatPrecedesTheOrigin) {
  const TrackAlignment alignment(100.0);
  TrackLog late;
  alignment.place(late, 100.2, ramp(4800), true);
  EXPECT_EQ(late.gaps, (std::vector<std::pair<Ticks, Ticks>>{{0, 9600}}));
  EXPECT_EQ(late.ledger().position, 9600 + 4800);

  TrackLog early;
  alignment.place(early, 100.0 - 0.010, ramp(4800), true);
  EXPECT_TRUE(early.gaps.empty());
  ASSERT_EQ(early.sound.size(), 4800u - 480u);
  EXPECT_EQ(early.sound.front(), 481.0f);

  TrackLog before;
  alignment.place(before, 90.0, ramp(4800), true);
  EXPECT_TRUE(before.sound.empty());
  EXPECT_EQ(before.ledger().position, 0);
}

TEST(TrackAlignmentTest, TicksRoundHalfAwayAndMarkersNeverPrecedeZero) {
  const TrackAlignment alignment(10.0);
  EXPECT_EQ(alignment.tick(10.0 + 0.5 / 48000.0), 1);
  EXPECT_EQ(alignment.tick(10.0 - 0.5 / 48000.0), -1);
  EXPECT_EQ(alignment.clampedTick(9.0), 0);
  EXPECT_EQ(alignment.tick(std::nan("")), 0);
}

// Two devices whose clocks run 100 ppm apart in opposite directions, with
// delivery jitter of up to half a millisecond, for an hour: placing each
// block at its host time keeps both tracks within one block of each other.
TEST(TrackAlignmentTest, TwoDriftingTracksStayWithinOneBlockOverAnHour) {
  struct Device {
    double framesPerSecond;
    TrackLog track;
    int delivered = 0;
  };
  const TrackAlignment alignment(5000.0);
  const std::size_t blockFrames = 4800;
  const std::vector<float> block(blockFrames, 0.25f);
  Device microphone{48000 * (1 + 100e-6), {}}, system{48000 * (1 - 100e-6), {}};
  microphone.track.keepsSound = system.track.keepsSound = false;
  std::mt19937 random(7);
  std::uniform_real_distribution<double> jitter(-0.0005, 0.0005);
  Ticks worst = 0, worstOffTime = 0;
  for (int step = 1; step <= 36000; ++step) {
    const double now = 5000.0 + step * 0.1;
    for (auto* device : {&microphone, &system}) {
      // Every block that has ended by now, stamped with its first sample's time.
      for (;;) {
        const double start = 5000.0 + device->delivered * double(blockFrames) / device->framesPerSecond;
        if (start + double(blockFrames) / device->framesPerSecond > now) break;
        alignment.place(device->track, start + jitter(random), block, device->delivered == 0);
        ++device->delivered;
        // Where the block truly ended against where the track now ends.
        const auto end = alignment.tick(start + double(blockFrames) / device->framesPerSecond);
        worstOffTime = std::max(worstOffTime, std::abs(device->track.ledger().position - end));
      }
    }
    worst = std::max(worst, std::abs(microphone.track.ledger().position - system.track.ledger().position));
  }
  // Each track keeps to host time within the 1 ms tolerance plus jitter, so
  // at any instant the two differ by at most the block one has not yet had.
  EXPECT_LE(worstOffTime, alignment.toleranceTicks + 24);
  EXPECT_LE(worst, Ticks(blockFrames) + alignment.toleranceTicks + 24);
  EXPECT_NEAR(double(system.track.ledger().position), 3600.0 * 48000, double(blockFrames));
  EXPECT_EQ(microphone.track.closes, 1);  // only the run's start: drift never broke a segment
  EXPECT_EQ(system.track.closes, 1);
}

}  // namespace
}  // namespace tolva::CaptureTests

#include "TranscriptView/PlaybackFollowing.hpp"
#include "TranscriptView/Segments.hpp"

#include <gtest/gtest.h>

namespace tolva::TranscriptView {
namespace {

using Testing::segment;

TEST(PlaybackFollowing, SegmentHeard) {
  const std::vector segments{segment("a", 1, 3), segment("b", 5, 8)};
  struct Case {
    double seconds;
    bool isPlaying;
    std::optional<std::size_t> heard;
  };
  for (const auto& c : std::vector<Case>{{0, false, {}},
                                         {0.5, false, {}},   // before the first
                                         {1, false, 0},      // at its start
                                         {4, true, 0},       // in the pause after it
                                         {5, false, 1},
                                         {100, true, 1}}) {
    const auto heard = PlaybackFollowing::segmentHeard(segments, c.seconds, c.isPlaying);
    EXPECT_EQ(heard, c.heard ? std::optional(segments[*c.heard].id) : std::nullopt) << c.seconds;
  }
  // At time 0 a segment starting there is heard only while playing.
  const std::vector first{segment("z", 0, 1)};
  EXPECT_EQ(PlaybackFollowing::segmentHeard(first, 0, true), first[0].id);
  EXPECT_EQ(PlaybackFollowing::segmentHeard(first, 0, false), std::nullopt);
}

TEST(PlaybackFollowing, CurrentWordOnlyInTheCurrentRow) {
  auto s = segment("one two", 2, 4);
  s.spokenWords = {{2.5, 3}, {3.2, 4}};
  EXPECT_EQ(PlaybackFollowing::currentWord(s, true, 3.3), 1u);
  EXPECT_EQ(PlaybackFollowing::currentWord(s, true, 2.1), std::nullopt);
  EXPECT_EQ(PlaybackFollowing::currentWord(s, false, 3.3), std::nullopt);
}

}  // namespace
}  // namespace tolva::TranscriptView

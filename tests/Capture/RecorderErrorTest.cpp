#include "Capture/BlockTiming.hpp"
#include "Capture/RecorderError.hpp"

#include "AudioIO/AudioIOError.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <system_error>

namespace tolva::Capture {
namespace {

using Origin = RecorderError::Origin;

template <class E>
std::exception_ptr thrown(E error) {
  return std::make_exception_ptr(std::move(error));
}

TEST(RecorderErrorTest, EqualityAndCaseNumbers) {
  EXPECT_NE(RecorderError::engineFailed(5), RecorderError::engineFailed(6));
  EXPECT_EQ(RecorderError::stalled(), RecorderError::stalled());
  EXPECT_EQ(RecorderError::engineFailed(99).caseNumber(), 1);
  EXPECT_EQ(RecorderError::stalled().caseNumber(), 6);
}

TEST(RecorderErrorTest, OtherErrorsBecomeTheCaseOfTheirOrigin) {
  struct Case {
    std::exception_ptr error;
    Origin origin;
    RecorderError expected;
  };
  const Case cases[] = {
      {thrown(RecorderError::noInputAvailable()), Origin::startingCaptureSource, RecorderError::noInputAvailable()},
      {thrown(std::system_error(28, std::generic_category())), Origin::pipeline, RecorderError::fileFailed(28)},
      {thrown(std::system_error(5, std::generic_category())), Origin::startingCaptureSource, RecorderError::engineFailed(5)},
      {thrown(AudioIO::AudioIOError::writeFailed("x")), Origin::pipeline, RecorderError::fileFailed(3)},
      {thrown(std::runtime_error("no code")), Origin::pipeline, RecorderError::fileFailed(0)},
  };
  for (const auto& c : cases) EXPECT_EQ(RecorderError::converting(c.error, c.origin), c.expected);
}

TEST(BlockTimingTest, BlocksWithoutAUsableRateAreDroppedWithoutAGap) {
  struct Case {
    double lastEnd, arrival;
    std::int64_t count;
    double rate;
    std::optional<TolvaCore::Ticks> gap;
  };
  const Case cases[] = {
      {10.0, 12.1, 4800, 48000, 96000},  // starts 2 s after the last sound
      {10.0, 10.05, 4800, 48000, 0},     // overlaps: no negative gap
      {10.0, 12.1, 4800, 0, std::nullopt},
      {10.0, 12.1, 4800, -48000, std::nullopt},
      {10.0, 12.1, 4800, NAN, std::nullopt},
      {10.0, 12.1, 4800, INFINITY, std::nullopt},
      {10.0, 1e300, 4800, 48000, 0},  // beyond any tick count: no gap
      {10.0, NAN, 4800, 48000, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BlockTiming::gapBeforeBlock(c.lastEnd, c.arrival, c.count, c.rate), c.gap) << c.rate << " " << c.arrival;
}

}  // namespace
}  // namespace tolva::Capture

#include "Conditioning/SegmentedCascade.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "Conditioning/BiquadCascade.hpp"
#include "Conditioning/FilterSections.hpp"
#include "Conditioning/ZeroPhaseFilter.hpp"

using namespace tolva::Conditioning;

namespace {

std::vector<double> signalOf(const std::string& kind, std::size_t n) {
  std::vector<double> x(n, 0.0);
  std::uint32_t state = 99;
  for (std::size_t i = 0; i < n; ++i) {
    if (kind == "noise") {
      state = state * 1664525u + 1013904223u;
      x[i] = double(state >> 8) / double(1u << 23) - 1.0;
    } else if (kind == "tone") {  // full scale, with a DC step halfway for the slow poles
      x[i] = std::sin(2 * std::numbers::pi * 997 * double(i) / 48000) * 0.75 + (i > n / 2 ? 0.25 : 0.0);
    }
  }
  return x;
}

// The largest difference; NaN when either holds one.
double worstDifference(const std::vector<double>& a, const std::vector<double>& b) {
  double worst = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const double d = std::abs(a[i] - b[i]);
    if (!(d <= worst)) worst = d;
  }
  return worst;
}

std::vector<double> segmented(const std::vector<Biquad>& sections, std::vector<double> x, std::size_t call) {
  SegmentedCascade filter(sections);
  for (std::size_t at = 0; at < x.size(); at += call) {
    filter.filter(std::span(x).subspan(at, std::min(call, x.size() - at)));
  }
  return x;
}

}  // namespace

// The segmented cascade against the plain sample-by-sample one: the same
// filter up to rounding, however the stream is cut and however long.
TEST(SegmentedCascadeTest, MatchesTheSampleBySampleCascade) {
  const std::size_t group = SegmentedCascade::groupLength;
  const std::vector<std::pair<std::string, std::vector<Biquad>>> filters = {
      {"high-pass", {butterworthHighPass(70, 48000)}},
      {"DC blocker", {dcBlocker(48000)}},
      {"high-pass and hum notches",
       {butterworthHighPass(70, 48000), notch(50, 48000), notch(100, 48000), notch(150, 48000)}},
  };
  for (const auto& [name, sections] : filters) {
    for (const std::string kind : {"noise", "tone"}) {
      for (const std::size_t n : {std::size_t(1), group - 1, group, group + 1, 7 * group + 123}) {
        // One call; whole groups at a time; and calls that cut groups apart.
        for (const std::size_t call : {n, group, std::size_t(5000)}) {
          SCOPED_TRACE(name + ", " + kind + ", " + std::to_string(n) + " samples in calls of " +
                       std::to_string(call));
          const auto input = signalOf(kind, n);
          auto expected = input;
          BiquadCascade(sections).filter(expected);
          const auto actual = segmented(sections, input, call);
          const double worst = worstDifference(actual, expected);
          // The notches' slow poles carry rounding for long; still far below
          // a float step at full scale (6e-8), which is what the stage emits.
          EXPECT_LT(worst, 1e-10);
        }
      }
    }
  }
}

// Backwards is the forward filter on the reversed block, reversed again, to
// the bit: the same groups, from the block's end.
TEST(SegmentedCascadeTest, FilteringBackwardsIsFilteringTheReversedBlock) {
  const std::size_t group = SegmentedCascade::groupLength;
  const std::vector<Biquad> sections = {butterworthHighPass(70, 48000), notch(50, 48000)};
  for (const std::size_t n : {std::size_t(1), group - 1, group, 3 * group + 5}) {
    const auto input = signalOf("noise", n);
    auto expected = input;
    std::reverse(expected.begin(), expected.end());
    SegmentedCascade(sections).filter(expected);
    std::reverse(expected.begin(), expected.end());
    auto actual = input;
    SegmentedCascade(sections).filterBackwards(actual);
    EXPECT_EQ(actual, expected) << n << " samples";
  }
}

TEST(SegmentedCascadeTest, SilenceStaysExactlySilentAndResetForgetsTheState) {
  const std::vector<Biquad> sections = {butterworthHighPass(70, 48000), notch(60, 48000)};
  SegmentedCascade filter(sections);
  std::vector<double> silence(3 * SegmentedCascade::groupLength + 7, 0.0);
  filter.filter(silence);
  EXPECT_EQ(silence, std::vector<double>(silence.size(), 0.0));

  auto tone = signalOf("tone", 2 * SegmentedCascade::groupLength);
  filter.filter(tone);
  filter.reset();
  filter.filter(silence);
  EXPECT_EQ(silence, std::vector<double>(silence.size(), 0.0));
}

// The whole stage against forward-backward filtering of the whole input at
// once, the definition its chunks approximate: within float rounding.
TEST(SegmentedCascadeTest, ZeroPhaseFilterMatchesFilteringTheWholeInputBothWays) {
  const std::vector<Biquad> sections = {butterworthHighPass(70, 48000), notch(50, 48000)};
  const double offset = 0.125;
  const auto wide = signalOf("tone", 9 * 48000 + 333);
  std::vector<float> input(wide.size());
  for (std::size_t i = 0; i < wide.size(); ++i) input[i] = float(wide[i] * 0.5 + offset);

  std::vector<double> expected(input.begin(), input.end());
  for (double& x : expected) x -= offset;
  BiquadCascade(sections).filter(expected);
  std::reverse(expected.begin(), expected.end());
  BiquadCascade(sections).filter(expected);
  std::reverse(expected.begin(), expected.end());

  const auto filter = ZeroPhaseFilter::make(sections, offset, 48000);
  std::vector<float> out;
  for (std::size_t at = 0; at < input.size(); at += 32768) {
    const auto part = filter->process(std::span(input).subspan(at, std::min<std::size_t>(32768, input.size() - at)));
    out.insert(out.end(), part.begin(), part.end());
  }
  const auto rest = filter->flush();
  out.insert(out.end(), rest.begin(), rest.end());
  ASSERT_EQ(out.size(), input.size());
  EXPECT_LT(worstDifference(std::vector<double>(out.begin(), out.end()), expected), 1e-6);
}

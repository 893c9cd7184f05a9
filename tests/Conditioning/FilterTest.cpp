#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Conditioning/FilterSections.hpp"
#include "Conditioning/ZeroPhaseFilter.hpp"

using namespace tolva::Conditioning;
using tolva::TolvaCore::ConditioningPlan;

namespace {

std::vector<float> sine(double frequency, double rate, std::size_t frames, float amplitude = 0.5f) {
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    samples[i] = amplitude * float(std::sin(2 * std::numbers::pi * frequency * double(i) / rate));
  }
  return samples;
}

std::vector<float> filterAll(ZeroPhaseFilter& filter, const std::vector<float>& input, std::size_t block) {
  std::vector<float> out;
  for (std::size_t at = 0; at < input.size(); at += block) {
    const auto part = filter.process(std::span(input).subspan(at, std::min(block, input.size() - at)));
    out.insert(out.end(), part.begin(), part.end());
  }
  const auto rest = filter.flush();
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

float peakBetween(const std::vector<float>& x, std::size_t from, std::size_t to) {
  float peak = 0;
  for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(x[i]));
  return peak;
}

ConditioningPlan planWith(std::optional<double> highPass, bool removeDC, std::vector<double> notches) {
  ConditioningPlan plan;
  plan.removeDC = removeDC;
  plan.highPassHz = highPass;
  plan.notchFrequenciesHz = std::move(notches);
  return plan;
}

}  // namespace

TEST(FilterTest, DesignsHaveTheirCoefficientsAndLengths) {
  struct Case {
    const char* name;
    Biquad section;
    double b0, a1, a2;
    std::size_t lookahead;
  };
  const Case cases[] = {
      {"70 Hz high-pass", butterworthHighPass(70, 48000), 0.99354174, -1.98704177, 0.98712519, 2470},
      {"50 Hz notch", notch(50, 48000), 0.999890929, -1.99973903, 0.999781858, 146678},
      {"DC blocker", dcBlocker(48000), 0.999672858, -0.999345716, 0, 24447},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.section.b0, c.b0, 1e-8);
    EXPECT_NEAR(c.section.a1, c.a1, 1e-8);
    EXPECT_NEAR(c.section.a2, c.a2, 1e-8);
    const auto filter = ZeroPhaseFilter::make({c.section}, 0, 48000);
    EXPECT_EQ(filter->lookahead(), c.lookahead);
    EXPECT_EQ(filter->chunk(), std::max<std::size_t>(c.lookahead, 96000));
  }
  EXPECT_NEAR(ZeroPhaseFilter::timeConstant(butterworthHighPass(70, 48000)), 154.34, 0.01);
  EXPECT_NEAR(ZeroPhaseFilter::timeConstant(notch(50, 48000)), 9167, 1);
}

TEST(FilterTest, PlansChooseTheirSections) {
  struct Case {
    const char* name;
    ConditioningPlan plan;
    std::vector<Biquad> sections;
  };
  const Case cases[] = {
      {"planner's plan", planWith(70, true, {60, 120, 180}),
       {butterworthHighPass(70, 48000), notch(60, 48000), notch(120, 48000), notch(180, 48000)}},
      {"high-pass above Nyquist", planWith(30000, true, {}), {dcBlocker(48000)}},
      {"no high-pass", planWith(std::nullopt, true, {50}), {dcBlocker(48000), notch(50, 48000)}},
      {"notches out of range", planWith(std::nullopt, false, {0, 24000, 30000, -50}), {}},
      {"nothing", planWith(std::nullopt, false, {}), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(filterSections(c.plan, 48000), c.sections) << c.name;
  EXPECT_EQ(ZeroPhaseFilter::make({}, 0, 48000), nullptr);
}

TEST(FilterTest, HighPassRemovesRumbleAndKeepsSpeechInPlace) {
  const std::size_t n = 4 * 48000;
  std::vector<float> input = sine(1000, 48000, n, 0.3f);
  const auto rumble = sine(15, 48000, n, 0.3f);
  for (std::size_t i = 0; i < n; ++i) input[i] += rumble[i] + 0.1f;  // and a DC offset
  const auto filter = ZeroPhaseFilter::make({butterworthHighPass(70, 48000)}, 0.1, 48000);
  const auto out = filterAll(*filter, input, 32768);
  ASSERT_EQ(out.size(), n);
  const auto clean = sine(1000, 48000, n, 0.3f);
  // No delay and no change of the 1 kHz tone once the rumble is gone: a
  // one-sample shift alone would leave an error of about 0.04.
  float worst = 0;
  for (std::size_t i = 48000; i < n - 48000; ++i) worst = std::max(worst, std::abs(out[i] - clean[i]));
  EXPECT_LT(worst, 0.01f);
}

TEST(FilterTest, NotchesRemoveHumAndItsHarmonics) {
  const std::size_t n = 8 * 48000;
  std::vector<float> hum(n, 0.0f);
  for (double f : {50.0, 100.0, 150.0}) {
    const auto tone = sine(f, 48000, n, 0.2f);
    for (std::size_t i = 0; i < n; ++i) hum[i] += tone[i];
  }
  const auto filter = ZeroPhaseFilter::make(filterSections(planWith(std::nullopt, false, {50, 100, 150}), 48000),
                                            0, 48000);
  const auto out = filterAll(*filter, hum, 32768);
  EXPECT_LT(peakBetween(out, 3 * 48000, 5 * 48000), 0.6f * 1e-3f);  // over 60 dB down
}

TEST(FilterTest, OutputDoesNotDependOnBlockSizes) {
  std::vector<float> input = sine(440, 48000, 300000, 0.4f);
  for (std::size_t i = 0; i < input.size(); i += 997) input[i] += 0.3f;
  const auto sections = filterSections(planWith(70, true, {60}), 48000);
  const auto big = ZeroPhaseFilter::make(sections, 0.01, 48000);
  const auto small = ZeroPhaseFilter::make(sections, 0.01, 48000);
  EXPECT_EQ(filterAll(*big, input, 32768), filterAll(*small, input, 1000));
}

TEST(FilterTest, ShortStreamsComeOutAtTheFlushAndTheOffsetIsRemoved) {
  const auto filter = ZeroPhaseFilter::make({butterworthHighPass(70, 48000)}, 0.25, 48000);
  EXPECT_TRUE(filter->process(std::vector<float>(100, 0.25f)).empty());
  EXPECT_TRUE(filter->process({}).empty());
  EXPECT_EQ(filter->flush(), std::vector<float>(100, 0.0f));
}

#include "TolvaCore/ConfidenceGates.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

using namespace tolva::TolvaCore;

namespace {

RawRecognition figures(float averageLogProbability, float compressionRatio, float noSpeechProbability) {
  return {"text", {}, averageLogProbability, compressionRatio, noSpeechProbability};
}

}  // namespace

TEST(ConfidenceGatesTest, ThresholdsAreThe32BitValues) {
  EXPECT_EQ(std::bit_cast<std::uint32_t>(ConfidenceGates::maximumCompressionRatio), 0x4019999Au);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(ConfidenceGates::maximumNoSpeechProbability), 0x3F19999Au);
  EXPECT_EQ(ConfidenceGates::minimumAverageLogProbability, -1.0f);
}

TEST(ConfidenceGatesTest, BoundsAreInclusiveIn32Bits) {
  struct Case { RawRecognition recognition; bool passes; };
  const float below = std::nextafter(-1.0f, -2.0f);
  const Case cases[] = {
      {figures(-1.0f, 2.4f, 0.6f), true},
      {figures(-0.2f, 1.5f, 0.1f), true},
      {figures(below, 2.4f, 0.6f), false},
      {figures(-1.0f, std::nextafter(2.4f, 3.0f), 0.6f), false},
      {figures(-1.0f, 2.4f, std::nextafter(0.6f, 1.0f)), false},
      {figures(NAN, 1.0f, 0.1f), false},
      {figures(-0.5f, NAN, 0.1f), false},
      {figures(-0.5f, 1.0f, NAN), false},
      {RawRecognition::empty(), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ConfidenceGates::passes(c.recognition), c.passes)
        << c.recognition.averageLogProbability << " " << c.recognition.compressionRatio << " "
        << c.recognition.noSpeechProbability;
}

#include "Modes/SpeakerCount.hpp"

#include <gtest/gtest.h>

using namespace tolva::Modes;

TEST(SpeakerCountTest, ReadsOnlyDetectAndNumbersWithinTheRange) {
  const std::pair<std::string, std::optional<SpeakerCount>> cases[] = {
      {"detect", SpeakerCount::detect()},
      {"3", SpeakerCount::known(3)},
      {"+3", SpeakerCount::known(3)},
      {"03", SpeakerCount::known(3)},
      {"1", SpeakerCount::known(1)},
      {"12", SpeakerCount::known(12)},
      {"0", std::nullopt},
      {"13", std::nullopt},
      {"-2", std::nullopt},
      {"-0", std::nullopt},
      {" 3", std::nullopt},
      {"3 ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"++3", std::nullopt},
      {"3.0", std::nullopt},
      {"Detect", std::nullopt},
      {"DETECT", std::nullopt},
      {"", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"\xD9\xA3", std::nullopt},  // an Arabic-Indic three is not a decimal digit here
  };
  for (const auto& [text, count] : cases) EXPECT_EQ(SpeakerCount::fromRawValue(text), count) << text;
}

TEST(SpeakerCountTest, WritesTheClampedNumber) {
  const std::pair<SpeakerCount, std::string> cases[] = {
      {SpeakerCount::detect(), "detect"}, {SpeakerCount::known(2), "2"},   {SpeakerCount::known(12), "12"},
      {SpeakerCount::known(0), "1"},      {SpeakerCount::known(40), "12"}, {SpeakerCount::known(-7), "1"},
  };
  for (const auto& [count, text] : cases) {
    EXPECT_EQ(count.rawValue(), text);
    EXPECT_EQ(SpeakerCount::fromRawValue(text), count.clamped()) << text;
  }
}

TEST(SpeakerCountTest, KnownCountIsUnclampedAndClampingKeepsDetect) {
  EXPECT_EQ(SpeakerCount::known(40).knownCount(), 40);
  EXPECT_EQ(SpeakerCount::known(40).clamped(), SpeakerCount::known(12));
  EXPECT_EQ(SpeakerCount::known(0).clamped(), SpeakerCount::known(1));
  EXPECT_EQ(SpeakerCount::known(5).clamped(), SpeakerCount::known(5));
  EXPECT_EQ(SpeakerCount::detect().knownCount(), std::nullopt);
  EXPECT_EQ(SpeakerCount::detect().clamped(), SpeakerCount::detect());
  EXPECT_TRUE(SpeakerCount::detect().isDetect());
  EXPECT_NE(SpeakerCount::known(1), SpeakerCount::detect());
  EXPECT_EQ(SpeakerCount::standard, SpeakerCount::known(2));
  EXPECT_EQ(SpeakerCount::range.lower, 1);
  EXPECT_EQ(SpeakerCount::range.upper, 12);
}

#include "ReviewFixtures.hpp"

#include <gtest/gtest.h>

using namespace reviewfixtures;
using tolva::TolvaCore::SpeakerRole;

TEST(SpeakerLabelTest, NamesWinThenRolesThenNumbers) {
  struct Case { std::int64_t id; std::optional<SpeakerInfo> info; SpeakerLabel label; std::string english; };
  const Case cases[] = {
      {0, std::nullopt, {SpeakerLabel::Numbered{1}}, "Speaker 1"},
      {4, std::nullopt, {SpeakerLabel::Numbered{5}}, "Speaker 5"},
      {0, SpeakerInfo{" \n ", SpeakerRole::owner}, {SpeakerLabel::Fixed::you}, "You"},
      {2, SpeakerInfo{" \n ", SpeakerRole::participant}, {SpeakerLabel::Numbered{3}}, "Speaker 3"},
      {0, SpeakerInfo{"  Dana Levi ", SpeakerRole::owner}, {SpeakerLabel::Named{"Dana Levi"}}, "Dana Levi"},
      {1, SpeakerInfo{std::nullopt, SpeakerRole::lecturer}, {SpeakerLabel::Fixed::lecturer}, "Lecturer"},
      {1, SpeakerInfo{std::nullopt, SpeakerRole::audience}, {SpeakerLabel::Fixed::audience}, "Audience"},
  };
  for (const auto& c : cases) {
    const auto label = SpeakerPresentation::label(SpeakerID{c.id}, c.info);
    EXPECT_EQ(label, c.label) << c.english;
    EXPECT_EQ(label.string("en"), c.english);
  }
  EXPECT_EQ(SpeakerLabel{SpeakerLabel::Fixed::unknown}.string(), "Unknown speaker");
  EXPECT_EQ(SpeakerLabel{SpeakerLabel::Named{"Noa"}}.localizedKey(), std::nullopt);
  EXPECT_EQ(SpeakerLabel{SpeakerLabel::Named{"Noa"}}.string("he"), "Noa");
}

TEST(SpeakerLabelTest, InfoWithoutANameWritesOnlyTheRole) {
  const SpeakerInfo info{std::nullopt, SpeakerRole::owner};
  EXPECT_EQ(info.toJson().dump(), R"({"role":"owner"})");
  EXPECT_EQ(SpeakerInfo::fromJson(info.toJson()), info);
  const SpeakerInfo named{"Noa", SpeakerRole::participant};
  EXPECT_EQ(SpeakerInfo::fromJson(named.toJson()), named);
}

TEST(SpeakerLabelTest, JoinsResolveThroughChainsAndStopAtCycles) {
  TranscriptEdits edits;
  EXPECT_EQ(edits.resolvedSpeaker(SpeakerID{3}), SpeakerID{3});
  edits.mergedSpeakers = {{SpeakerID{2}, SpeakerID{1}}, {SpeakerID{1}, SpeakerID{0}}};
  EXPECT_EQ(edits.resolvedSpeaker(SpeakerID{2}), SpeakerID{0});
  edits.mergedSpeakers = {{SpeakerID{1}, SpeakerID{2}}, {SpeakerID{2}, SpeakerID{1}}, {SpeakerID{5}, SpeakerID{5}}};
  EXPECT_EQ(edits.resolvedSpeaker(SpeakerID{1}), SpeakerID{2});
  EXPECT_EQ(edits.resolvedSpeaker(SpeakerID{2}), SpeakerID{1});
  EXPECT_EQ(edits.resolvedSpeaker(SpeakerID{5}), SpeakerID{5});
}

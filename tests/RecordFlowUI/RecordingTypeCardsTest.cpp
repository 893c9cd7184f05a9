#include "RecordFlowUI/RecordingTypeCards.hpp"

#include <gtest/gtest.h>

using namespace tolva::RecordFlowUI;
using tolva::Modes::AppUse;
using tolva::Modes::FeaturePolicy;
using tolva::TolvaCore::RecordingMode;

TEST(RecordingTypeCardsTest, TherapyOffersFourCardsWithFacts) {
  const auto cards = typeCards(FeaturePolicy::of(AppUse::therapy));
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(cards[0].mode, RecordingMode::session);
  EXPECT_TRUE(cards[0].isPersonal);
  for (const auto& card : cards) EXPECT_TRUE(card.facts.has_value()) << card.title;
  const auto conversation = std::find_if(cards.begin(), cards.end(),
                                         [](const TypeCard& c) { return c.mode == RecordingMode::conversation; });
  EXPECT_FALSE(conversation->isPersonal);
}

TEST(RecordingTypeCardsTest, GeneralOffersThreeCardsConversationFirstWithoutFacts) {
  const auto cards = typeCards(FeaturePolicy::of(AppUse::general));
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0].mode, RecordingMode::conversation);
  EXPECT_TRUE(cards[0].isPersonal);
  for (const auto& card : cards) {
    EXPECT_NE(card.mode, RecordingMode::session);
    EXPECT_FALSE(card.facts.has_value()) << card.title;
    if (card.mode != RecordingMode::conversation) {
      EXPECT_FALSE(card.isPersonal) << card.title;
    }
  }
}

TEST(RecordingTypeCardsTest, WordingAroundTheCards) {
  EXPECT_EQ(typePickerTexts(true).languageTitle, "Language spoken in the recording");
  EXPECT_TRUE(typePickerTexts(true).languageFootnote.has_value());
  EXPECT_EQ(typePickerTexts(false).languageTitle, "Language spoken");
  EXPECT_FALSE(typePickerTexts(false).languageFootnote.has_value());
  EXPECT_EQ(typePickerTexts(false).importTitle, "Import a recording instead");
}

#include "LanguagesUI/EnrolmentPassage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tolva::LanguagesUI;
using Wording = EnrolmentPassage::Wording;

TEST(EnrolmentPassage, PicksByLanguageAndWordingWithEnglishForTheRest) {
  struct Case {
    const char* requested;
    Wording wording;
    const char* language;
    const char* opening;
    std::size_t bytes;  // UTF-8
    std::size_t words;
  };
  for (const auto& c : {Case{"en", Wording::therapist, "en", "In this room I listen.", 520, 101},
                        Case{"en", Wording::neutral, "en", "This is how my voice sounds", 495, 97},
                        Case{"he", Wording::therapist, "he", "בחדר הזה אני מקשיבה.", 688, 72},
                        Case{"he", Wording::neutral, "he", "כך נשמע הקול שלי כשאני מדבר בנחת.", 697, 74},
                        Case{"ar", Wording::therapist, "en", "In this room I listen.", 520, 101},
                        Case{"de", Wording::neutral, "en", "This is how my voice sounds", 495, 97}}) {
    const auto passage = EnrolmentPassage::of(c.requested, c.wording);
    EXPECT_EQ(passage.language.rawValue, c.language) << c.requested;
    EXPECT_EQ(passage.text.rfind(c.opening, 0), 0u) << c.requested;
    EXPECT_EQ(passage.text.size(), c.bytes) << c.requested;
    EXPECT_EQ(passage.words().size(), c.words) << c.requested;
    EXPECT_EQ(passage.text.find('\n'), std::string::npos);
  }
  // The Hebrew therapist speaks in the feminine, the neutral reader in the masculine.
  EXPECT_NE(EnrolmentPassage::of("he", Wording::therapist).text.find("מדברת"), std::string::npos);
  EXPECT_NE(EnrolmentPassage::of("he", Wording::neutral).text.find("מקליט"), std::string::npos);
}

TEST(EnrolmentPassage, CountsWordsAtSpacesKeepingPunctuation) {
  const EnrolmentPassage passage{"en", "  One,  two.   three "};
  EXPECT_EQ(passage.words(), (std::vector<std::string>{"One,", "two.", "three"}));
}

TEST(EnrolmentPassage, WordsReadFollowTheClampedFractionRoundedDown) {
  const auto passage = EnrolmentPassage::of("en", Wording::therapist);
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double fraction;
    std::size_t read;
  };
  for (const auto& [fraction, read] : {Case{-0.5, 0}, Case{0, 0}, Case{0.5, 50}, Case{0.999, 100}, Case{1, 101},
                                       Case{3, 101}, Case{inf, 101}, Case{-inf, 0}, Case{std::nan(""), 0}}) {
    EXPECT_EQ(passage.wordsRead(fraction), read) << fraction;
  }
}

TEST(EnrolmentPassage, EqualOnlyWithTheSameLanguageAndText) {
  const auto english = EnrolmentPassage::of("en", Wording::therapist);
  EXPECT_EQ(EnrolmentPassage::of("fr", Wording::therapist), english);
  EXPECT_NE((EnrolmentPassage{"fr", english.text}), english);
  EXPECT_NE(EnrolmentPassage::of("en", Wording::neutral), english);
}

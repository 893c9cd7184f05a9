#pragma once
// The passage the owner reads aloud while recording the voice sample, by
// language and wording. The texts are fixed, not localized resources: only
// the requested language decides which one is shown.
#include "TolvaCore/LanguageCode.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace tolva::LanguagesUI {

struct EnrolmentPassage {
  // `therapist` when the app is used for therapy, `neutral` otherwise.
  enum class Wording { therapist, neutral };

  // The language of `text`: the requested one when it has a passage, else "en".
  TolvaCore::LanguageCode language;
  std::string text;

  // The passage for the language and wording; English for a language without one.
  static EnrolmentPassage of(const TolvaCore::LanguageCode& language, Wording wording);

  // The text split at spaces, empty pieces dropped; punctuation stays on its word.
  std::vector<std::string> words() const;
  // How many leading words count as read at `fraction` of the recording:
  // the fraction clamped to 0...1 times the word count, rounded down. A
  // fraction that is not a number counts as 0.
  std::size_t wordsRead(double fraction) const;

  bool operator==(const EnrolmentPassage&) const = default;
};

}  // namespace tolva::LanguagesUI

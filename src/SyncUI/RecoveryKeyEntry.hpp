#pragma once
// A recovery key while it is typed or pasted: the characters a key can hold,
// upper case, at most 40; shown in groups of four joined by "-".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolva::SyncUI {

class RecoveryKeyEntry {
 public:
  struct Problem {
    enum class Kind { wrongLength, notInAnyKey };
    Kind kind = Kind::wrongLength;
    int count = 0;          // wrongLength: the number of characters
    int position = 0;       // notInAnyKey: counted from 1 among the kept characters
    std::string character;  // notInAnyKey: the kept, upper-case character
    bool operator==(const Problem&) const = default;
  };

  static constexpr int keyLength = 32;
  static constexpr int entryLimit = 40;
  static constexpr std::string_view alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

  RecoveryKeyEntry() = default;
  explicit RecoveryKeyEntry(std::string_view text) { setText(text); }

  // Upper-cases the whole text, drops white space, punctuation and symbols,
  // and keeps the first 40 characters left.
  void setText(std::string_view text);
  std::string text() const;
  const std::vector<std::string>& characters() const { return characters_; }
  // The first character outside the alphabet, else a length other than 32.
  std::optional<Problem> problem() const;
  // As `problem`, but a length only once more than 32 characters are typed.
  std::optional<Problem> problemWhileTyping() const;
  // The 32 characters without separators when there is no problem.
  std::optional<std::string> completeKey() const;

  bool operator==(const RecoveryKeyEntry&) const = default;

 private:
  std::vector<std::string> characters_;  // grapheme clusters
};

}  // namespace tolva::SyncUI

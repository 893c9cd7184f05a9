#pragma once
#include "TolvaCore/RecognizedWord.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"
#include "TolvaCore/SegmentFlag.hpp"
#include "TolvaCore/SpeakerID.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Times here are seconds from the start of the recording; counts and offsets
// of characters count user-perceived characters (grapheme clusters). Texts
// are kept in NFC, so equal texts are canonically equivalent ones.
namespace tolva::ReviewUI {

// A stretch of displayed text whose words share one certainty.
struct TextRun {
  std::string text;
  bool isUncertain = false;
  bool operator==(const TextRun&) const = default;
};

// Where a word is spoken and how many characters of the text it covers.
struct SpokenWord {
  double startSeconds = 0;
  std::int64_t length = 0;
  bool operator==(const SpokenWord&) const = default;

  static std::vector<SpokenWord> words(const std::vector<TolvaCore::RecognizedWord>& recognised);
  // The words of a text without timings, spread evenly by characters over the
  // span; whitespace before a word belongs to it (before the first word too,
  // and after the last word to the last).
  static std::vector<SpokenWord> estimated(const std::string& text, double startSeconds, double endSeconds);
};

struct ReviewSegment {
  TolvaCore::Uuid id;
  std::optional<TolvaCore::SpeakerID> speaker;
  double startSeconds = 0;
  double endSeconds = 0;
  std::string text;
  std::vector<TextRun> runs;
  std::set<TolvaCore::SegmentFlag> flags;
  bool isChecked = false;
  std::string machineText;
  std::optional<TolvaCore::SpeakerID> machineSpeaker;
  bool isBookmarked = false;
  std::vector<SpokenWord> spokenWords;
  std::optional<TolvaCore::RecordingTrackRole> track;

  // The last word starting at or before `seconds`; none before the first.
  std::optional<std::size_t> wordIndex(double seconds) const;
  // The word's characters in the displayed text, whitespace trimmed off; none
  // when it covers no visible character.
  std::optional<std::pair<std::int64_t, std::int64_t>> characterRange(std::int64_t word) const;
  // The word at a position of the displayed text given in UTF-16 code units,
  // as text views report them; the last word past the end.
  std::optional<std::size_t> wordIndexAtTextOffset(std::int64_t utf16Offset) const;

  std::vector<std::string> uncertainTexts() const;
  bool hasConcerns() const;
  bool needsChecking() const { return hasConcerns() && !isChecked; }
  bool isCorrected() const;
  bool isFromMicrophone() const { return track == TolvaCore::RecordingTrackRole::microphone; }
  std::string displayedText() const;

  bool operator==(const ReviewSegment&) const = default;
};

}  // namespace tolva::ReviewUI

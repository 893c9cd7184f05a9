#pragma once
#include "ReviewUI/TranscriptEdits.hpp"
#include "TolvaCore/Marker.hpp"
#include "TolvaCore/SkippedSilence.hpp"
#include "TolvaCore/TranscriptSegment.hpp"

#include <optional>
#include <set>
#include <variant>
#include <vector>

// How the reviewer's edits are replayed over a working copy of the machine
// transcript while the review transcript is built. Nothing here fails: an
// edit that cannot apply leaves the working list as it was.
namespace tolva::ReviewUI::ReviewTranscriptBuilder {

using TolvaCore::Ticks;

// A segment while edits are applied. Whenever `words` is present, `text` is
// the text of those words.
struct Draft {
  Uuid id;
  std::optional<SpeakerID> speaker;
  std::optional<SpeakerID> machineSpeaker;
  Ticks start = 0;
  Ticks end = 0;
  std::optional<std::vector<TolvaCore::RecognizedWord>> words;
  std::string text;
  std::string machineText;
  std::set<TolvaCore::SegmentFlag> flags;
  std::optional<TolvaCore::RecordingTrackRole> track;
  bool isChecked = false;

  static Draft from(const TolvaCore::TranscriptSegment& segment);
  bool operator==(const Draft&) const = default;
};

struct Entry {
  std::variant<Draft, TolvaCore::SkippedSilence, TolvaCore::Marker> value;
  bool operator==(const Entry&) const = default;
};

// The word texts joined and trimmed of spaces and tabs.
std::string text(const std::vector<TolvaCore::RecognizedWord>& words);

std::optional<std::size_t> indexOfSegment(const Uuid& id, const std::vector<Entry>& entries);

// The word that starts after the gap holding the character `offset` of the
// words' text; none when the offset falls inside a word.
std::optional<std::size_t> wordIndex(const std::vector<TolvaCore::RecognizedWord>& words, std::int64_t offset);

// The two halves of a segment cut after `offset` characters; none when a
// half would be empty.
std::optional<std::pair<Draft, Draft>> split(const Draft& draft, std::int64_t offset, const Uuid& newID);

void apply(const SegmentEdit& edit, std::vector<Entry>& entries);

}  // namespace tolva::ReviewUI::ReviewTranscriptBuilder

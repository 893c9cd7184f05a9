#pragma once
#include "Merge/PlacedWord.hpp"
#include "TolvaCore/FrameFeatures.hpp"
#include "TolvaCore/SampleRange.hpp"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tolva::Merge {

// One track's frame energies and the gain its conditioning applied.
struct TrackLevels {
  TolvaCore::FrameFeatures features;
  double gainDB = 0;

  // The mean power of the frames a range covers, in dB, less the gain; none
  // without usable frames.
  std::optional<float> levelDB(const TolvaCore::SampleRange& range) const;
  bool operator==(const TrackLevels&) const = default;
};

struct LeveledWord {
  std::string text;
  TolvaCore::SampleRange range;
  std::optional<float> levelDB;
  bool operator==(const LeveledWord&) const = default;
};

std::vector<LeveledWord> leveledWords(const std::vector<PlacedWord>& words, const std::optional<TrackLevels>& levels);

// Finds the microphone words that repeat what the loudspeaker played: the same
// word shortly after (or just before) its system copy and clearly quieter,
// taken in runs, with the unmatched words inside and next to a run that are
// not clearly louder than it.
namespace DoubledSpeech {

inline constexpr Ticks searchBeforeTicks = 48'000;   // 1 s
inline constexpr Ticks searchAfterTicks = 12'000;    // 0.25 s
inline constexpr Ticks maximumRunGapTicks = 96'000;  // 2 s
inline constexpr Ticks isolationGapTicks = 24'000;   // 0.5 s
inline constexpr float levelMarginDB = 3.0f;
inline constexpr std::size_t slackWords = 2;

// Microphone indices with a matching system word; each system word confirms one.
std::set<std::size_t> matchedIndices(const std::vector<LeveledWord>& microphone, const std::vector<LeveledWord>& system);

// At least half a second of silence, or the list's end, on both sides.
bool isIsolated(std::size_t index, const std::vector<LeveledWord>& microphone);

// The microphone indices to drop.
std::set<std::size_t> doubledIndices(const std::vector<LeveledWord>& microphone, const std::vector<LeveledWord>& system);

}  // namespace DoubledSpeech
}  // namespace tolva::Merge

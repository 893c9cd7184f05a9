#include "SpeakerSeparation/DiarizationMapping.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "SpeakerSeparation/ScoredTurn.hpp"

namespace tolva::SpeakerSeparation::DiarizationMapping {

using TolvaCore::SampleRange;
using TolvaCore::SpeakerID;
using TolvaCore::Ticks;

namespace {

// Clamped in 64-bit floats before converting, so that a time beyond any tick
// count cannot overflow; a time that is not a number is refused outright.
std::optional<SampleRange> tickRange(float startSeconds, float endSeconds, Ticks limitTicks) {
  if (!std::isfinite(startSeconds) || !std::isfinite(endSeconds)) return std::nullopt;
  const double perSecond = static_cast<double>(TolvaCore::Timeline::ticksPerSecond);
  const double start = std::max(std::round(static_cast<double>(startSeconds) * perSecond), 0.0);
  const double end =
      std::min(std::max(std::round(static_cast<double>(endSeconds) * perSecond), 0.0), static_cast<double>(limitTicks));
  if (!(start < end)) return std::nullopt;
  return SampleRange(static_cast<Ticks>(start), static_cast<Ticks>(end));
}

}  // namespace

TolvaCore::Diarization makeDiarization(const std::vector<DiarizationRuntime::DiarizedSegment>& segments,
                                       const std::map<std::string, std::vector<float>>& speakerEmbeddings,
                                       Ticks limitTicks) {
  std::vector<Piece> pieces;
  for (const auto& segment : segments) {
    if (const auto range = tickRange(segment.start, segment.end, limitTicks)) {
      pieces.push_back(Piece{segment.speaker, *range, segment.quality, segment.embedding});
    }
  }
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
    return std::tie(a.range.start, a.range.end, a.label) < std::tie(b.range.start, b.range.end, b.label);
  });

  TolvaCore::Diarization diarization;
  std::map<std::string, SpeakerID> speakers;
  std::vector<ScoredTurn> scored;
  for (const auto& piece : pieces) {
    auto found = speakers.find(piece.label);
    if (found == speakers.end()) {
      const SpeakerID speaker{static_cast<std::int64_t>(speakers.size())};
      found = speakers.emplace(piece.label, speaker).first;
      const auto entry = speakerEmbeddings.find(piece.label);
      const auto& embedding = entry != speakerEmbeddings.end() ? entry->second : piece.embedding;
      if (!embedding.empty()) diarization.embeddings.emplace(speaker, embedding);
    }
    scored.push_back(ScoredTurn{TolvaCore::SpeakerTurn{found->second, piece.range}, piece.strength});
    diarization.turns.push_back(scored.back().turn);
  }
  diarization.exclusiveTurns = ScoredTurn::exclusiveTurns(scored);
  diarization.overlaps = ScoredTurn::overlapRanges(diarization.turns);
  diarization.speakerCount = static_cast<std::int64_t>(speakers.size());
  return diarization;
}

}  // namespace tolva::SpeakerSeparation::DiarizationMapping

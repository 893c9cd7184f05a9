#pragma once
#include <optional>
#include <vector>

#include "SpeakerSeparation/OwnerMatch.hpp"
#include "TolvaCore/Diarization.hpp"

namespace tolva::SpeakerSeparation {

// Finds the owner among a diarization's speakers by comparing the owner's
// voiceprint with each speaker's embedding.
struct OwnerMatcher {
  // The lowest cosine similarity that still counts as the owner.
  float minimumSimilarity = 0.35f;

  static OwnerMatcher standard() { return {}; }

  // Cosine similarity, summed in 64-bit floats and rounded to 32 bits at the
  // end. None when `a` is empty, the lengths differ, either vector has no
  // length or the dot product is not finite.
  static std::optional<float> similarity(const std::vector<float>& a, const std::vector<float>& b);

  // The speaker whose embedding is most similar to `voiceprint` (the lower
  // id between equal similarities), when that similarity is at least
  // minimumSimilarity. Looks only at the diarization's embeddings, so a
  // speaker without one is never the owner.
  std::optional<OwnerMatch> bestMatch(const std::vector<float>& voiceprint,
                                      const TolvaCore::Diarization& diarization) const;

  bool operator==(const OwnerMatcher&) const = default;
};

}  // namespace tolva::SpeakerSeparation

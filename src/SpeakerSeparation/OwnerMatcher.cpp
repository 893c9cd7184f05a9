#include "SpeakerSeparation/OwnerMatcher.hpp"

#include <cmath>
#include <cstddef>

namespace tolva::SpeakerSeparation {

std::optional<float> OwnerMatcher::similarity(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.empty() || a.size() != b.size()) return std::nullopt;
  double dot = 0;
  double aa = 0;
  double bb = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const double x = a[i];
    const double y = b[i];
    dot += x * y;
    aa += x * x;
    bb += y * y;
  }
  if (!(aa > 0) || !(bb > 0) || !std::isfinite(dot)) return std::nullopt;
  return static_cast<float>(dot / (std::sqrt(aa) * std::sqrt(bb)));
}

std::optional<OwnerMatch> OwnerMatcher::bestMatch(const std::vector<float>& voiceprint,
                                                  const TolvaCore::Diarization& diarization) const {
  std::optional<OwnerMatch> best;
  // The map runs in ascending speaker order, so a tie keeps the lower id.
  for (const auto& [speaker, embedding] : diarization.embeddings) {
    const auto score = similarity(voiceprint, embedding);
    if (score && (!best || *score > best->score)) best = OwnerMatch{speaker, *score};
  }
  if (best && best->score >= minimumSimilarity) return best;
  return std::nullopt;
}

}  // namespace tolva::SpeakerSeparation

#pragma once
#include "Merge/VoicePhrases.hpp"

#include <map>
#include <optional>
#include <vector>

namespace tolva::Merge::VoiceRefinement {

using Vector = std::vector<float>;
using CentroidTable = std::map<SpeakerID, Vector>;

// A phrase's voiceprint prepared for centroid building.
struct VoiceSample {
  Vector vector;  // unit length
  float weight = 0;  // the phrase's length in seconds
  Ticks start = 0;
  SpeakerID speaker;
};

// Unit length, or none for an empty vector or one without a positive finite norm.
std::optional<Vector> unitVector(const Vector& vector);
// The dot product; 0 for vectors of different or no length.
float similarity(const Vector& a, const Vector& b);
// (speaker, similarity) ordered by similarity, highest first, the lower id on a tie.
std::vector<std::pair<SpeakerID, float>> rankedSimilarities(const CentroidTable& centroids, const Vector& vector);

// The samples of the phrases at least `minimumTicks` long, not mostly in
// overlaps and with a voiceprint of their exact range.
std::vector<VoiceSample> samples(const std::vector<Phrase>& phrases, const std::vector<PlacedWord>& words,
                                 const std::map<TolvaCore::SampleRange, Vector, RangeOrder>& voiceprints,
                                 const std::vector<TolvaCore::SampleRange>& overlaps, Ticks minimumTicks);

// One centroid per speaker with at least 3 s of samples.
CentroidTable centroids(const std::vector<VoiceSample>& samples);

// Centroids from the speakers the turns gave, relabelling samples towards
// the nearest centroid; none unless two or more well apart remain.
std::optional<CentroidTable> centroidsFromLabels(std::vector<VoiceSample> samples);

// Centroids from splitting the voices of a two-speaker recording in two,
// seeded by the dominant speaker; none unless the split is clear.
std::optional<CentroidTable> centroidsFromSplit(const std::vector<Phrase>& phrases, const std::vector<PlacedWord>& words,
                                                const std::vector<VoiceSample>& samples);

}  // namespace tolva::Merge::VoiceRefinement

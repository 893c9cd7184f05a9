#include "Merge/VoiceCentroids.hpp"

#include "TolvaCore/Timeline.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace tolva::Merge::VoiceRefinement {

namespace {

constexpr float minimumCentroidSeconds = 3.0f;
constexpr float maximumCentroidSimilarity = 0.5f;
constexpr float confidentMargin = 0.2f;
constexpr float seedSampleSeconds = 1.5f;
constexpr float confidentSecondSeconds = 2.0f;
constexpr std::size_t confidentSecondSamples = 3;
constexpr int maximumPasses = 10;

// Vectors of another length than the first are left out.
void addWeighted(Vector& sum, const Vector& vector, float weight) {
  if (sum.empty()) sum.assign(vector.size(), 0.0f);
  if (vector.size() != sum.size()) return;
  for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += weight * vector[i];
}

std::optional<Vector> unitSumOf(const std::vector<VoiceSample>& samples, const std::vector<bool>& pick, bool value) {
  Vector sum;
  for (std::size_t i = 0; i < samples.size(); ++i)
    if (pick[i] == value) addWeighted(sum, samples[i].vector, samples[i].weight);
  return unitVector(sum);
}

}  // namespace

std::optional<Vector> unitVector(const Vector& vector) {
  if (vector.empty()) return std::nullopt;
  float squares = 0;
  for (float v : vector) squares += v * v;
  if (!(squares > 0) || !std::isfinite(squares)) return std::nullopt;
  const float norm = std::sqrt(squares);
  Vector unit(vector.size());
  for (std::size_t i = 0; i < vector.size(); ++i) unit[i] = vector[i] / norm;
  return unit;
}

float similarity(const Vector& a, const Vector& b) {
  if (a.empty() || a.size() != b.size()) return 0;
  float dot = 0;
  for (std::size_t i = 0; i < a.size(); ++i) dot += a[i] * b[i];
  return dot;
}

std::vector<std::pair<SpeakerID, float>> rankedSimilarities(const CentroidTable& centroids, const Vector& vector) {
  std::vector<std::pair<SpeakerID, float>> ranked;
  for (const auto& [speaker, centroid] : centroids) ranked.push_back({speaker, similarity(centroid, vector)});
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return ranked;
}

std::vector<VoiceSample> samples(const std::vector<Phrase>& phrases, const std::vector<PlacedWord>& words,
                                 const std::map<TolvaCore::SampleRange, Vector, RangeOrder>& voiceprints,
                                 const std::vector<TolvaCore::SampleRange>& overlaps, Ticks minimumTicks) {
  std::vector<VoiceSample> result;
  for (const auto& phrase : phrases) {
    const Ticks length = phrase.range.end - phrase.range.start;
    if (length < minimumTicks || mostlyOverlapped(phrase.range, overlaps)) continue;
    const auto found = voiceprints.find(phrase.range);
    if (found == voiceprints.end()) continue;
    const auto seconds = static_cast<float>(TolvaCore::Timeline::secondsFromTicks(length));
    result.push_back({found->second, seconds, phrase.range.start, *words[phrase.words.first].speaker});
  }
  return result;
}

CentroidTable centroids(const std::vector<VoiceSample>& samples) {
  std::map<SpeakerID, std::pair<Vector, float>> sums;
  for (const auto& sample : samples) {
    auto& [sum, total] = sums[sample.speaker];
    if (!sum.empty() && sum.size() != sample.vector.size()) continue;
    addWeighted(sum, sample.vector, sample.weight);
    total += sample.weight;
  }
  CentroidTable table;
  for (const auto& [speaker, sum] : sums) {
    if (sum.second < minimumCentroidSeconds) continue;
    if (auto unit = unitVector(sum.first)) table[speaker] = std::move(*unit);
  }
  return table;
}

std::optional<CentroidTable> centroidsFromLabels(std::vector<VoiceSample> samples) {
  auto table = centroids(samples);
  for (int pass = 0; pass < maximumPasses; ++pass) {
    if (table.size() < 2) return std::nullopt;
    bool changed = false;
    for (auto& sample : samples) {
      if (!table.contains(sample.speaker)) continue;
      const auto best = rankedSimilarities(table, sample.vector).front().first;
      if (best != sample.speaker) {
        sample.speaker = best;
        changed = true;
      }
    }
    if (!changed) break;
    table = centroids(samples);
  }
  if (table.size() < 2) return std::nullopt;
  for (auto a = table.begin(); a != table.end(); ++a)
    for (auto b = std::next(a); b != table.end(); ++b)
      if (similarity(a->second, b->second) > maximumCentroidSimilarity) return std::nullopt;
  return table;
}

std::optional<CentroidTable> centroidsFromSplit(const std::vector<Phrase>& phrases, const std::vector<PlacedWord>& words,
                                                const std::vector<VoiceSample>& samples) {
  std::set<SpeakerID> speakers;
  for (const auto& phrase : phrases) speakers.insert(*words[phrase.words.first].speaker);
  if (speakers.size() != 2 || samples.empty()) return std::nullopt;

  std::map<SpeakerID, float> totals{{*speakers.begin(), 0.0f}, {*speakers.rbegin(), 0.0f}};
  for (const auto& sample : samples) totals[sample.speaker] += sample.weight;
  const SpeakerID first = *speakers.begin(), second = *speakers.rbegin();
  const SpeakerID dominant = totals[second] > totals[first] ? second : first;
  const SpeakerID other = dominant == first ? second : first;

  Vector seedSum;
  float seedWeight = 0;
  for (const auto& sample : samples) {
    if (sample.speaker != dominant || sample.weight < seedSampleSeconds) continue;
    addWeighted(seedSum, sample.vector, sample.weight);
    seedWeight += sample.weight;
  }
  if (seedWeight < minimumCentroidSeconds) return std::nullopt;
  auto a = unitVector(seedSum);
  if (!a) return std::nullopt;

  const VoiceSample* leastSimilar = &samples.front();
  for (const auto& sample : samples) {
    const float s = similarity(*a, sample.vector), best = similarity(*a, leastSimilar->vector);
    if (s < best || (s == best && sample.start < leastSimilar->start)) leastSimilar = &sample;
  }
  Vector b = leastSimilar->vector;

  std::vector<bool> previous(samples.size(), false);
  std::vector<bool> assignedToB;
  for (int pass = 0; pass < maximumPasses; ++pass) {
    std::vector<bool> toB(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) toB[i] = similarity(*a, samples[i].vector) < similarity(b, samples[i].vector);
    if (std::count(toB.begin(), toB.end(), true) == 0 || std::count(toB.begin(), toB.end(), false) == 0) return std::nullopt;
    auto newA = unitSumOf(samples, toB, false);
    auto newB = unitSumOf(samples, toB, true);
    if (!newA || !newB) return std::nullopt;
    a = std::move(newA);
    b = std::move(*newB);
    assignedToB = toB;
    if (toB == previous) break;
    previous = std::move(toB);
  }
  if (similarity(*a, b) > maximumCentroidSimilarity) return std::nullopt;

  std::size_t confident = 0;
  float confidentWeight = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float toB = similarity(b, samples[i].vector), toA = similarity(*a, samples[i].vector);
    if (assignedToB[i] && toB - toA >= confidentMargin) {
      ++confident;
      confidentWeight += samples[i].weight;
    }
  }
  if (confident < confidentSecondSamples || confidentWeight < confidentSecondSeconds) return std::nullopt;
  return CentroidTable{{dominant, std::move(*a)}, {other, std::move(b)}};
}

}  // namespace tolva::Merge::VoiceRefinement

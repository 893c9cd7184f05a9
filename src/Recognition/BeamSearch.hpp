#pragma once
// The arithmetic of the beam search over one window: log-softmax, top-k and
// the choice of which continuations live on.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace tolva::Recognition::BeamSearch {

// One way to extend a live hypothesis by one token.
struct Candidate {
  std::int64_t parent = 0;  // index of the hypothesis it extends
  std::int64_t token = 0;
  float logProbability = 0;
  float sum = 0;  // the parent's sum plus logProbability
  bool operator==(const Candidate&) const = default;
};

// (value − max) − ln Σ e^(value − max); the input unchanged when its maximum
// is not finite.
std::vector<float> logSoftmax(std::span<const float> values);

// The k largest values with their indexes, largest first; among equal values
// the lower index comes first and wins the last place.
std::vector<std::pair<std::int64_t, float>> topK(std::int64_t k, std::span<const float> values);

struct Selection {
  std::vector<Candidate> continuing;
  std::vector<Candidate> ended;
};

// Walks the candidates by sum, greatest first (stable among equal sums):
// those with `endToken` end, the others continue, until `beamWidth` continue.
Selection select(std::vector<Candidate> candidates, std::int64_t beamWidth, std::int64_t endToken);

}  // namespace tolva::Recognition::BeamSearch

#pragma once
#include <cstdint>
#include <vector>

namespace tolva::DiarizationRuntime {

// Centroid-linkage agglomerative clustering of embeddings (Euclidean
// distance between size-weighted centroids), cut at `threshold`: clusters
// keep merging while the closest pair of centroids is at most `threshold`
// apart. Centroid linkage is not monotonic, so the cut is taken the first
// time the closest pair lies beyond the threshold; every later merge would
// contain that one. Returns one label per embedding, numbered 0, 1, ... in
// the order of each cluster's first member.
std::vector<std::int64_t> agglomerate(const std::vector<std::vector<float>>& embeddings, double threshold);

}  // namespace tolva::DiarizationRuntime

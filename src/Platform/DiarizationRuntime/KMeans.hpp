#pragma once
#include <cstdint>
#include <vector>

namespace tolva::DiarizationRuntime {

// Lloyd's k-means with k-means++ seeding from a fixed seed, best of
// `restarts` runs by inertia. Used when the caller fixes or bounds the number
// of speakers and the variational clustering found another number. Returns
// the `clusters` centroids; `clusters` must be between 1 and the number of points.
std::vector<std::vector<float>> kMeans(const std::vector<std::vector<float>>& points, std::int64_t clusters,
                                       std::int64_t restarts = 3, std::int64_t maxIterations = 300);

}  // namespace tolva::DiarizationRuntime

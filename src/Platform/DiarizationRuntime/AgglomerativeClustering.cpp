#include "Platform/DiarizationRuntime/AgglomerativeClustering.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/DiarizationRuntime/Layers.hpp"

namespace tolva::DiarizationRuntime {
namespace {

constexpr std::int64_t blockRows = 256;
constexpr float infinity = std::numeric_limits<float>::infinity();

// Squared distances between clusters, upper triangle only.
class DistanceTable {
public:
    explicit DistanceTable(const std::vector<std::vector<float>>& points)
        : n_(static_cast<std::int64_t>(points.size())),
          values_(static_cast<std::size_t>(n_ * (n_ - 1) / 2)) {
        const auto dimension = static_cast<std::int64_t>(points.front().size());
        std::vector<float> flat;
        flat.reserve(static_cast<std::size_t>(n_ * dimension));
        std::vector<float> norms;
        for (const auto& p : points) {
            flat.insert(flat.end(), p.begin(), p.end());
            float norm = 0.0f;
            for (const float v : p) norm += v * v;
            norms.push_back(norm);
        }
        // Gram matrix by blocks of rows: |a|^2 + |b|^2 - 2 a.b.
        std::vector<float> products(static_cast<std::size_t>(blockRows * n_));
        for (std::int64_t start = 0; start < n_; start += blockRows) {
            const std::int64_t rows = std::min(blockRows, n_ - start);
            Layers::matmul(flat.data() + start * dimension, flat.data(), products.data(), rows, n_, dimension, true);
            for (std::int64_t r = 0; r < rows; ++r) {
                const std::int64_t i = start + r;
                for (std::int64_t j = i + 1; j < n_; ++j) {
                    at(i, j) = std::max(0.0f, norms[static_cast<std::size_t>(i)] + norms[static_cast<std::size_t>(j)] -
                                                  2.0f * products[static_cast<std::size_t>(r * n_ + j)]);
                }
            }
        }
    }

    float& at(std::int64_t i, std::int64_t j) {
        if (i > j) std::swap(i, j);
        return values_[static_cast<std::size_t>(i * n_ - i * (i + 1) / 2 + (j - i - 1))];
    }

private:
    std::int64_t n_;
    std::vector<float> values_;
};

}  // namespace

// The generic algorithm for linkages whose distances may shrink after a merge:
// each cluster keeps a lower bound of its distance to the clusters after it
// and the cluster that gave it; a bound is checked, and recomputed when
// stale, only when it is the smallest. Merged centroids follow the
// Lance-Williams update for centroid linkage on squared distances.
std::vector<std::int64_t> agglomerate(const std::vector<std::vector<float>>& embeddings, double threshold) {
    const auto n = static_cast<std::int64_t>(embeddings.size());
    std::vector<std::int64_t> owner(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) owner[static_cast<std::size_t>(i)] = i;
    if (n > 1) {
        DistanceTable distance(embeddings);
        std::vector<bool> active(static_cast<std::size_t>(n), true);
        std::vector<double> size(static_cast<std::size_t>(n), 1.0);
        std::vector<std::int64_t> nearest(static_cast<std::size_t>(n), -1);
        std::vector<float> bound(static_cast<std::size_t>(n), infinity);
        const auto rescan = [&](std::int64_t i) {
            nearest[static_cast<std::size_t>(i)] = -1;
            bound[static_cast<std::size_t>(i)] = infinity;
            for (std::int64_t j = i + 1; j < n; ++j) {
                if (active[static_cast<std::size_t>(j)] && distance.at(i, j) < bound[static_cast<std::size_t>(i)]) {
                    bound[static_cast<std::size_t>(i)] = distance.at(i, j);
                    nearest[static_cast<std::size_t>(i)] = j;
                }
            }
        };
        for (std::int64_t i = 0; i < n - 1; ++i) rescan(i);

        const float limit = static_cast<float>(threshold * threshold);
        for (std::int64_t merges = 0; merges < n - 1; ++merges) {
            std::int64_t a = -1;
            for (;;) {
                a = -1;
                for (std::int64_t i = 0; i < n; ++i) {
                    if (active[static_cast<std::size_t>(i)] && nearest[static_cast<std::size_t>(i)] >= 0 &&
                        (a < 0 || bound[static_cast<std::size_t>(i)] < bound[static_cast<std::size_t>(a)])) {
                        a = i;
                    }
                }
                const std::int64_t b = nearest[static_cast<std::size_t>(a)];
                if (active[static_cast<std::size_t>(b)] && distance.at(a, b) == bound[static_cast<std::size_t>(a)]) break;
                rescan(a);
            }
            const float closest = bound[static_cast<std::size_t>(a)];
            if (closest > limit) break;

            const std::int64_t b = nearest[static_cast<std::size_t>(a)];
            const double na = size[static_cast<std::size_t>(a)];
            const double nb = size[static_cast<std::size_t>(b)];
            active[static_cast<std::size_t>(a)] = false;
            for (std::int64_t k = 0; k < n; ++k) {
                if (!active[static_cast<std::size_t>(k)] || k == b) continue;
                const double merged = (na * distance.at(k, a) + nb * distance.at(k, b)) / (na + nb) -
                                      na * nb * closest / ((na + nb) * (na + nb));
                distance.at(k, b) = static_cast<float>(std::max(0.0, merged));
            }
            size[static_cast<std::size_t>(b)] = na + nb;
            for (auto& o : owner) {
                if (o == a) o = b;
            }
            for (std::int64_t k = 0; k < b; ++k) {
                if (!active[static_cast<std::size_t>(k)]) continue;
                if (nearest[static_cast<std::size_t>(k)] == a) nearest[static_cast<std::size_t>(k)] = b;
                if (distance.at(k, b) < bound[static_cast<std::size_t>(k)]) {
                    bound[static_cast<std::size_t>(k)] = distance.at(k, b);
                    nearest[static_cast<std::size_t>(k)] = b;
                }
            }
            rescan(b);
        }
    }
    std::vector<std::int64_t> labels(static_cast<std::size_t>(n), -1);
    std::vector<std::int64_t> labelOfOwner(static_cast<std::size_t>(n), -1);
    std::int64_t next = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        auto& label = labelOfOwner[static_cast<std::size_t>(owner[static_cast<std::size_t>(i)])];
        if (label < 0) label = next++;
        labels[static_cast<std::size_t>(i)] = label;
    }
    return labels;
}

}  // namespace tolva::DiarizationRuntime

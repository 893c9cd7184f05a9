#include "Platform/DiarizationRuntime/AgglomerativeClustering.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/DiarizationRuntime/Layers.hpp"

namespace tolva::DiarizationRuntime {
namespace {

constexpr std::int64_t blockRows = 256;

class Centroids {
public:
    Centroids(const std::vector<std::vector<float>>& embeddings)
        : count_(static_cast<std::int64_t>(embeddings.size())),
          dimension_(embeddings.empty() ? 0 : static_cast<std::int64_t>(embeddings.front().size())),
          values_(static_cast<std::size_t>(count_ * dimension_)), norms_(static_cast<std::size_t>(count_)),
          sizes_(static_cast<std::size_t>(count_), 1.0), active_(static_cast<std::size_t>(count_), true) {
        for (std::int64_t i = 0; i < count_; ++i) {
            std::copy(embeddings[static_cast<std::size_t>(i)].begin(), embeddings[static_cast<std::size_t>(i)].end(),
                      row(i));
            norms_[static_cast<std::size_t>(i)] = dot(i, i);
        }
    }

    std::int64_t count() const { return count_; }
    bool active(std::int64_t i) const { return active_[static_cast<std::size_t>(i)]; }

    float squaredDistance(std::int64_t a, std::int64_t b) const {
        return std::max(0.0f, norms_[static_cast<std::size_t>(a)] + norms_[static_cast<std::size_t>(b)] - 2.0f * dot(a, b));
    }

    // Nearest active neighbour of every cluster, by blocks of matrix products.
    void nearestAll(std::vector<std::int64_t>& nearest, std::vector<float>& distance) const {
        std::vector<float> products(static_cast<std::size_t>(blockRows * count_));
        for (std::int64_t start = 0; start < count_; start += blockRows) {
            const std::int64_t rows = std::min(blockRows, count_ - start);
            Layers::matmul(row(start), values_.data(), products.data(), rows, count_, dimension_, true);
            for (std::int64_t r = 0; r < rows; ++r) {
                const std::int64_t i = start + r;
                float best = std::numeric_limits<float>::infinity();
                std::int64_t bestIndex = -1;
                for (std::int64_t j = 0; j < count_; ++j) {
                    if (j == i) continue;
                    const float d = std::max(0.0f, norms_[static_cast<std::size_t>(i)] + norms_[static_cast<std::size_t>(j)] -
                                                       2.0f * products[static_cast<std::size_t>(r * count_ + j)]);
                    if (d < best) {
                        best = d;
                        bestIndex = j;
                    }
                }
                nearest[static_cast<std::size_t>(i)] = bestIndex;
                distance[static_cast<std::size_t>(i)] = best;
            }
        }
    }

    void nearestOne(std::int64_t i, std::int64_t& nearest, float& distance) const {
        distance = std::numeric_limits<float>::infinity();
        nearest = -1;
        for (std::int64_t j = 0; j < count_; ++j) {
            if (j == i || !active(j)) continue;
            const float d = squaredDistance(i, j);
            if (d < distance) {
                distance = d;
                nearest = j;
            }
        }
    }

    // Folds cluster `from` into `into`.
    void merge(std::int64_t into, std::int64_t from) {
        const double a = sizes_[static_cast<std::size_t>(into)];
        const double b = sizes_[static_cast<std::size_t>(from)];
        float* target = row(into);
        const float* source = row(from);
        for (std::int64_t k = 0; k < dimension_; ++k) {
            target[k] = static_cast<float>((a * target[k] + b * source[k]) / (a + b));
        }
        sizes_[static_cast<std::size_t>(into)] = a + b;
        norms_[static_cast<std::size_t>(into)] = dot(into, into);
        active_[static_cast<std::size_t>(from)] = false;
    }

private:
    float* row(std::int64_t i) { return values_.data() + i * dimension_; }
    const float* row(std::int64_t i) const { return values_.data() + i * dimension_; }
    float dot(std::int64_t a, std::int64_t b) const {
        const float* x = row(a);
        const float* y = row(b);
        float sum = 0.0f;
        for (std::int64_t k = 0; k < dimension_; ++k) sum += x[k] * y[k];
        return sum;
    }

    std::int64_t count_;
    std::int64_t dimension_;
    std::vector<float> values_;
    std::vector<float> norms_;
    std::vector<double> sizes_;
    std::vector<bool> active_;
};

}  // namespace

std::vector<std::int64_t> agglomerate(const std::vector<std::vector<float>>& embeddings, double threshold) {
    const auto n = static_cast<std::int64_t>(embeddings.size());
    std::vector<std::int64_t> owner(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) owner[static_cast<std::size_t>(i)] = i;
    if (n > 1) {
        Centroids centroids(embeddings);
        std::vector<std::int64_t> nearest(static_cast<std::size_t>(n));
        std::vector<float> distance(static_cast<std::size_t>(n));
        centroids.nearestAll(nearest, distance);
        const float limit = static_cast<float>(threshold * threshold);
        for (std::int64_t merges = 0; merges < n - 1; ++merges) {
            std::int64_t a = -1;
            for (std::int64_t i = 0; i < n; ++i) {
                if (centroids.active(i) && (a < 0 || distance[static_cast<std::size_t>(i)] < distance[static_cast<std::size_t>(a)])) {
                    a = i;
                }
            }
            if (distance[static_cast<std::size_t>(a)] > limit) break;
            const std::int64_t b = nearest[static_cast<std::size_t>(a)];
            const std::int64_t into = std::min(a, b);
            const std::int64_t from = std::max(a, b);
            centroids.merge(into, from);
            for (auto& o : owner) {
                if (o == from) o = into;
            }
            // Only distances to the merged cluster changed: neighbours that
            // pointed at either half look again, the others may now prefer it.
            for (std::int64_t k = 0; k < n; ++k) {
                if (!centroids.active(k) || k == into) continue;
                const auto index = static_cast<std::size_t>(k);
                if (nearest[index] == into || nearest[index] == from) {
                    centroids.nearestOne(k, nearest[index], distance[index]);
                } else {
                    const float d = centroids.squaredDistance(k, into);
                    if (d < distance[index]) {
                        distance[index] = d;
                        nearest[index] = into;
                    }
                }
            }
            centroids.nearestOne(into, nearest[static_cast<std::size_t>(into)], distance[static_cast<std::size_t>(into)]);
            if (nearest[static_cast<std::size_t>(into)] < 0) break;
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

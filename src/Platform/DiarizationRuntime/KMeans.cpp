#include "Platform/DiarizationRuntime/KMeans.hpp"

#include <limits>
#include <random>

namespace tolva::DiarizationRuntime {
namespace {

constexpr std::uint32_t seed = 42;

double squaredDistance(const std::vector<float>& a, const std::vector<double>& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return sum;
}

struct Run {
    std::vector<std::vector<double>> centres;
    double inertia = std::numeric_limits<double>::infinity();
};

Run runOnce(const std::vector<std::vector<float>>& points, std::size_t k, std::int64_t maxIterations, std::mt19937& random) {
    const std::size_t n = points.size();
    const std::size_t d = points.front().size();
    Run run;
    std::uniform_int_distribution<std::size_t> pick(0, n - 1);
    const auto& first = points[pick(random)];
    run.centres.emplace_back(first.begin(), first.end());
    std::vector<double> closest(n);
    for (std::size_t i = 0; i < n; ++i) closest[i] = squaredDistance(points[i], run.centres[0]);
    while (run.centres.size() < k) {
        double total = 0.0;
        for (const double c : closest) total += c;
        std::size_t chosen = pick(random);
        if (total > 0.0) {
            double target = std::uniform_real_distribution<double>(0.0, total)(random);
            for (chosen = 0; chosen + 1 < n && target >= closest[chosen]; ++chosen) target -= closest[chosen];
        }
        run.centres.emplace_back(points[chosen].begin(), points[chosen].end());
        for (std::size_t i = 0; i < n; ++i) closest[i] = std::min(closest[i], squaredDistance(points[i], run.centres.back()));
    }

    std::vector<std::size_t> assignment(n, k);
    for (std::int64_t iteration = 0; iteration < maxIterations; ++iteration) {
        bool changed = false;
        run.inertia = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t best = 0;
            double bestDistance = std::numeric_limits<double>::infinity();
            for (std::size_t c = 0; c < k; ++c) {
                const double distance = squaredDistance(points[i], run.centres[c]);
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = c;
                }
            }
            changed = changed || assignment[i] != best;
            assignment[i] = best;
            run.inertia += bestDistance;
        }
        if (!changed) break;
        std::vector<std::vector<double>> sums(k, std::vector<double>(d, 0.0));
        std::vector<double> counts(k, 0.0);
        for (std::size_t i = 0; i < n; ++i) {
            counts[assignment[i]] += 1.0;
            for (std::size_t j = 0; j < d; ++j) sums[assignment[i]][j] += points[i][j];
        }
        for (std::size_t c = 0; c < k; ++c) {
            // An emptied cluster keeps its centre rather than collapsing.
            if (counts[c] == 0.0) continue;
            for (std::size_t j = 0; j < d; ++j) run.centres[c][j] = sums[c][j] / counts[c];
        }
    }
    return run;
}

}  // namespace

std::vector<std::vector<float>> kMeans(const std::vector<std::vector<float>>& points, std::int64_t clusters,
                                       std::int64_t restarts, std::int64_t maxIterations) {
    std::mt19937 random(seed);
    Run best;
    for (std::int64_t r = 0; r < restarts; ++r) {
        Run run = runOnce(points, static_cast<std::size_t>(clusters), maxIterations, random);
        if (run.inertia < best.inertia) best = std::move(run);
    }
    std::vector<std::vector<float>> centres;
    for (const auto& centre : best.centres) centres.emplace_back(centre.begin(), centre.end());
    return centres;
}

}  // namespace tolva::DiarizationRuntime

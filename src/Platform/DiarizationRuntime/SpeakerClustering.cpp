#include "Platform/DiarizationRuntime/SpeakerClustering.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/DiarizationRuntime/AgglomerativeClustering.hpp"
#include "Platform/DiarizationRuntime/KMeans.hpp"
#include "Platform/DiarizationRuntime/VariationalClustering.hpp"

namespace tolva::DiarizationRuntime {
namespace {

constexpr double keptPrior = 1e-7;

std::vector<float> normalised(const std::vector<float>& x) {
    double norm = 0.0;
    for (const float v : x) norm += static_cast<double>(v) * v;
    norm = std::sqrt(norm);
    std::vector<float> result(x);
    if (norm > 0.0) {
        for (float& v : result) v = static_cast<float>(v / norm);
    }
    return result;
}

double cosine(const std::vector<float>& a, const std::vector<float>& b) {
    double dot = 0.0, aa = 0.0, bb = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        dot += static_cast<double>(a[i]) * b[i];
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
    }
    return aa > 0.0 && bb > 0.0 ? dot / std::sqrt(aa * bb) : 0.0;
}

// Best injective assignment of rows to columns by total score; every row is
// assigned when there are at least as many columns, else every column is used.
void bestAssignment(const std::vector<std::vector<double>>& scores, std::size_t row, std::vector<bool>& used,
                    std::vector<std::int64_t>& current, double total, std::size_t assigned, std::size_t required,
                    double& bestTotal, std::vector<std::int64_t>& best) {
    if (row == scores.size()) {
        if (assigned == required && total > bestTotal) {
            bestTotal = total;
            best = current;
        }
        return;
    }
    const std::size_t columns = used.size();
    for (std::size_t c = 0; c < columns; ++c) {
        if (used[c]) continue;
        used[c] = true;
        current[row] = static_cast<std::int64_t>(c);
        bestAssignment(scores, row + 1, used, current, total + scores[row][c], assigned + 1, required, bestTotal, best);
        used[c] = false;
    }
    // Leaving a row out is only allowed when the columns cannot cover all rows.
    if (required - assigned < scores.size() - row) {
        current[row] = -1;
        bestAssignment(scores, row + 1, used, current, total, assigned, required, bestTotal, best);
    }
}

// Speaker centres in the space of `train` from VBx responsibilities, or the
// single mean when there is too little to cluster.
std::vector<std::vector<float>> variationalCentres(const std::vector<std::vector<float>>& train,
                                                   const PldaTransform& plda, const std::vector<double>& psi,
                                                   const DiarizerConfiguration::Clustering& options) {
    std::vector<std::vector<float>> unit;
    for (const auto& e : train) unit.push_back(normalised(e));
    const auto labels = agglomerate(unit, options.threshold);
    const VariationalClustering vbx{options.fa, options.fb, options.maxIterations, options.tolerance,
                                    options.initialSmoothing};
    const auto result = vbx.run(plda.project(train), psi, labels);
    const std::size_t dimension = train.front().size();
    std::vector<std::vector<float>> centres;
    for (std::size_t s = 0; s < result.priors.size(); ++s) {
        if (!(result.priors[s] > keptPrior)) continue;
        std::vector<double> sum(dimension, 0.0);
        double weight = 0.0;
        for (std::size_t t = 0; t < train.size(); ++t) {
            const double g = result.responsibilities[t][s];
            weight += g;
            for (std::size_t j = 0; j < dimension; ++j) sum[j] += g * train[t][j];
        }
        std::vector<float> centre(dimension);
        for (std::size_t j = 0; j < dimension; ++j) centre[j] = static_cast<float>(sum[j] / weight);
        centres.push_back(std::move(centre));
    }
    return centres;
}

}  // namespace

SpeakerClustering::Result SpeakerClustering::cluster(const Input& input, const PldaTransform& plda,
                                                     const std::vector<double>& psi,
                                                     const DiarizerConfiguration::Clustering& options) {
    const auto pairs = static_cast<std::size_t>(input.chunks * input.localSpeakers);
    std::vector<std::vector<float>> train;
    std::vector<std::vector<float>> valid;
    for (std::size_t i = 0; i < pairs; ++i) {
        if (!input.embeddings[i]) continue;
        valid.push_back(*input.embeddings[i]);
        if (input.trainable[i]) train.push_back(*input.embeddings[i]);
    }

    Result result;
    result.assignments.assign(pairs, -1);
    if (valid.empty()) return result;

    std::vector<std::vector<float>> centres;
    if (train.size() < 2) {
        // Too little to cluster: everyone with an embedding is one speaker.
        const auto& source = train.empty() ? valid : train;
        std::vector<float> mean(source.front().size(), 0.0f);
        for (const auto& e : source) {
            for (std::size_t j = 0; j < mean.size(); ++j) mean[j] += e[j] / static_cast<float>(source.size());
        }
        centres.push_back(std::move(mean));
    } else {
        centres = variationalCentres(train, plda, psi, options);
        const auto found = static_cast<std::int64_t>(centres.size());
        std::optional<std::int64_t> wanted = options.numberOfSpeakers;
        if (!wanted && options.minSpeakers && found < *options.minSpeakers) wanted = options.minSpeakers;
        if (!wanted && options.maxSpeakers && found > *options.maxSpeakers) wanted = options.maxSpeakers;
        if (wanted) {
            const std::int64_t count = std::min<std::int64_t>(*wanted, static_cast<std::int64_t>(train.size()));
            if (count != found) {
                std::vector<std::vector<float>> unit;
                for (const auto& e : train) unit.push_back(normalised(e));
                centres = kMeans(unit, count);
            }
        }
    }

    const std::size_t speakers = centres.size();
    for (std::int64_t chunk = 0; chunk < input.chunks; ++chunk) {
        std::vector<std::size_t> rows;
        std::vector<std::vector<double>> scores;
        for (std::int64_t s = 0; s < input.localSpeakers; ++s) {
            const auto index = static_cast<std::size_t>(chunk * input.localSpeakers + s);
            if (!input.embeddings[index]) continue;
            rows.push_back(index);
            std::vector<double> row;
            for (const auto& centre : centres) row.push_back(1.0 + cosine(*input.embeddings[index], centre));
            scores.push_back(std::move(row));
        }
        if (rows.empty()) continue;
        std::vector<bool> used(speakers, false);
        std::vector<std::int64_t> current(rows.size(), -1);
        std::vector<std::int64_t> best(rows.size(), -1);
        double bestTotal = -std::numeric_limits<double>::infinity();
        bestAssignment(scores, 0, used, current, 0.0, 0, std::min(rows.size(), speakers), bestTotal, best);
        for (std::size_t r = 0; r < rows.size(); ++r) result.assignments[rows[r]] = best[r];
    }

    result.centroids.assign(speakers, {});
    std::vector<std::int64_t> members(speakers, 0);
    for (std::size_t i = 0; i < pairs; ++i) {
        const std::int64_t k = result.assignments[i];
        if (k < 0) continue;
        auto& centroid = result.centroids[static_cast<std::size_t>(k)];
        const auto& e = *input.embeddings[i];
        if (centroid.empty()) centroid.assign(e.size(), 0.0f);
        for (std::size_t j = 0; j < e.size(); ++j) centroid[j] += e[j];
        ++members[static_cast<std::size_t>(k)];
    }
    for (std::size_t k = 0; k < speakers; ++k) {
        for (float& v : result.centroids[k]) v /= static_cast<float>(members[k]);
    }
    return result;
}

}  // namespace tolva::DiarizationRuntime

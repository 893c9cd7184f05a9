#include "Platform/DiarizationRuntime/VariationalClustering.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolva::DiarizationRuntime {

VariationalClustering::Result VariationalClustering::run(const std::vector<std::vector<double>>& features,
                                                         const std::vector<double>& psi,
                                                         const std::vector<std::int64_t>& initialLabels) const {
    const std::size_t n = features.size();
    const std::size_t d = psi.size();
    const std::size_t speakers =
        initialLabels.empty() ? 0 : static_cast<std::size_t>(*std::max_element(initialLabels.begin(), initialLabels.end()) + 1);
    Result result;
    result.priors.assign(speakers, speakers == 0 ? 0.0 : 1.0 / static_cast<double>(speakers));
    auto& gamma = result.responsibilities;
    if (n == 0 || speakers == 0) return result;

    // Softened one-hot start: exp(smoothing) against exp(0), normalised.
    const double on = std::exp(initialSmoothing);
    gamma.assign(n, std::vector<double>(speakers, 1.0 / (on + static_cast<double>(speakers) - 1.0)));
    for (std::size_t t = 0; t < n; ++t) gamma[t][static_cast<std::size_t>(initialLabels[t])] = on / (on + static_cast<double>(speakers) - 1.0);

    std::vector<std::vector<double>> rho(n, std::vector<double>(d));
    std::vector<double> g(n);
    for (std::size_t t = 0; t < n; ++t) {
        double squares = 0.0;
        for (std::size_t j = 0; j < d; ++j) {
            rho[t][j] = features[t][j] * std::sqrt(psi[j]);
            squares += features[t][j] * features[t][j];
        }
        g[t] = -0.5 * (squares + static_cast<double>(d) * std::log(2.0 * std::numbers::pi));
    }

    const double ratio = fa / fb;
    std::vector<std::vector<double>> inverseL(speakers, std::vector<double>(d));
    std::vector<std::vector<double>> alpha(speakers, std::vector<double>(d));
    std::vector<double> logP(speakers);
    double previousElbo = 0.0;
    for (std::int64_t iteration = 0; iteration < maxIterations; ++iteration) {
        for (std::size_t s = 0; s < speakers; ++s) {
            double weight = 0.0;
            for (std::size_t t = 0; t < n; ++t) weight += gamma[t][s];
            for (std::size_t j = 0; j < d; ++j) {
                inverseL[s][j] = 1.0 / (1.0 + ratio * weight * psi[j]);
                double sum = 0.0;
                for (std::size_t t = 0; t < n; ++t) sum += gamma[t][s] * rho[t][j];
                alpha[s][j] = ratio * inverseL[s][j] * sum;
            }
        }
        std::vector<double> speakerTerm(speakers, 0.0);
        for (std::size_t s = 0; s < speakers; ++s) {
            for (std::size_t j = 0; j < d; ++j) speakerTerm[s] += (inverseL[s][j] + alpha[s][j] * alpha[s][j]) * psi[j];
        }
        std::vector<double> logPrior(speakers);
        for (std::size_t s = 0; s < speakers; ++s) logPrior[s] = std::log(result.priors[s] + 1e-8);

        double elbo = 0.0;
        std::vector<double> priors(speakers, 0.0);
        for (std::size_t t = 0; t < n; ++t) {
            double top = -INFINITY;
            for (std::size_t s = 0; s < speakers; ++s) {
                double dot = 0.0;
                for (std::size_t j = 0; j < d; ++j) dot += rho[t][j] * alpha[s][j];
                logP[s] = fa * (dot - 0.5 * speakerTerm[s] + g[t]) + logPrior[s];
                top = std::max(top, logP[s]);
            }
            double sum = 0.0;
            for (std::size_t s = 0; s < speakers; ++s) sum += std::exp(logP[s] - top);
            const double logEvidence = top + std::log(sum);
            elbo += logEvidence;
            for (std::size_t s = 0; s < speakers; ++s) {
                gamma[t][s] = std::exp(logP[s] - logEvidence);
                priors[s] += gamma[t][s];
            }
        }
        double total = 0.0;
        for (const double p : priors) total += p;
        for (std::size_t s = 0; s < speakers; ++s) result.priors[s] = priors[s] / total;
        for (std::size_t s = 0; s < speakers; ++s) {
            for (std::size_t j = 0; j < d; ++j) {
                elbo += fb * 0.5 * (std::log(inverseL[s][j]) - inverseL[s][j] - alpha[s][j] * alpha[s][j] + 1.0);
            }
        }
        if (iteration > 0 && elbo - previousElbo < tolerance) break;
        previousElbo = elbo;
    }
    return result;
}

}  // namespace tolva::DiarizationRuntime

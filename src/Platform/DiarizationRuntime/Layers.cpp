#include "Platform/DiarizationRuntime/Layers.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include <cblas.h>

namespace tolva::DiarizationRuntime::Layers {

void matmul(const float* a, const float* b, float* c, std::int64_t m, std::int64_t n, std::int64_t k,
            bool transposeB, float beta) {
    cblas_sgemm(CblasRowMajor, CblasNoTrans, transposeB ? CblasTrans : CblasNoTrans, static_cast<int>(m),
                static_cast<int>(n), static_cast<int>(k), 1.0f, a, static_cast<int>(k), b,
                static_cast<int>(transposeB ? k : n), beta, c, static_cast<int>(n));
}

void matmulStrided(const float* a, const float* b, std::int64_t ldb, float* c, std::int64_t ldc, std::int64_t m,
                   std::int64_t n, std::int64_t k, float beta) {
    cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, static_cast<int>(m), static_cast<int>(n),
                static_cast<int>(k), 1.0f, a, static_cast<int>(k), b, static_cast<int>(ldb), beta, c,
                static_cast<int>(ldc));
}

void addRowBias(float* x, const float* bias, std::int64_t rows, std::int64_t cols) {
    for (std::int64_t r = 0; r < rows; ++r) {
        float* row = x + r * cols;
        for (std::int64_t c = 0; c < cols; ++c) row[c] += bias[c];
    }
}

void addChannelBias(float* x, const float* bias, std::int64_t channels, std::int64_t length) {
    for (std::int64_t c = 0; c < channels; ++c) {
        float* row = x + c * length;
        const float value = bias[c];
        for (std::int64_t t = 0; t < length; ++t) row[t] += value;
    }
}

namespace {

inline float fastExp(float x) {
    x = x < -87.0f ? -87.0f : x;
    x = x > 87.0f ? 87.0f : x;
    // Adding and removing 1.5 * 2^23 rounds to the nearest integer without a
    // library call, which keeps the loops vectorisable.
    const float n = (x * 1.44269504f + 12582912.0f) - 12582912.0f;
    // ln 2 split in two so that the reduced argument keeps its precision.
    const float r = x - n * 0.693145752f - n * 1.42860677e-6f;
    const float p =
        1.0f + r * (1.0f + r * (0.5f + r * (1.66666672e-1f + r * (4.16666679e-2f + r * (8.33333377e-3f + r * 1.38888892e-3f)))));
    return p * std::bit_cast<float>(static_cast<std::int32_t>(n + 127.0f) << 23);
}

}  // namespace

void sigmoid(float* x, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) x[i] = 1.0f / (1.0f + fastExp(-x[i]));
}

void tanh(float* x, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) x[i] = 1.0f - 2.0f / (fastExp(2.0f * x[i]) + 1.0f);
}

void leakyRelu(float* x, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) x[i] = x[i] < 0.0f ? 0.01f * x[i] : x[i];
}

void relu(float* x, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) x[i] = std::max(x[i], 0.0f);
}

void instanceNorm(float* x, std::int64_t channels, std::int64_t length, const float* scale, const float* shift) {
    for (std::int64_t c = 0; c < channels; ++c) {
        float* row = x + c * length;
        double sum = 0.0;
        for (std::int64_t t = 0; t < length; ++t) sum += row[t];
        const double mean = sum / static_cast<double>(length);
        double squares = 0.0;
        for (std::int64_t t = 0; t < length; ++t) squares += (row[t] - mean) * (row[t] - mean);
        const double inverse = 1.0 / std::sqrt(squares / static_cast<double>(length) + 1e-5);
        const auto gain = static_cast<float>(inverse * scale[c]);
        const auto offset = static_cast<float>(shift[c] - mean * inverse * scale[c]);
        for (std::int64_t t = 0; t < length; ++t) row[t] = row[t] * gain + offset;
    }
}

std::vector<float> maxPool(const float* x, std::int64_t channels, std::int64_t length, std::int64_t size) {
    const std::int64_t outLength = length / size;
    std::vector<float> out(static_cast<std::size_t>(channels * outLength));
    for (std::int64_t c = 0; c < channels; ++c) {
        for (std::int64_t t = 0; t < outLength; ++t) {
            const float* window = x + c * length + t * size;
            out[static_cast<std::size_t>(c * outLength + t)] = *std::max_element(window, window + size);
        }
    }
    return out;
}

std::vector<float> conv1d(const float* x, std::int64_t inChannels, std::int64_t length, const float* weights,
                          const float* bias, std::int64_t outChannels, std::int64_t kernel, std::int64_t stride) {
    const std::int64_t outLength = length < kernel ? 0 : (length - kernel) / stride + 1;
    std::vector<float> out(static_cast<std::size_t>(outChannels * outLength));
    if (outLength == 0) return out;
    // Unfold the input so that the convolution is one matrix product.
    std::vector<float> columns(static_cast<std::size_t>(inChannels * kernel * outLength));
    for (std::int64_t c = 0; c < inChannels; ++c) {
        for (std::int64_t k = 0; k < kernel; ++k) {
            float* row = columns.data() + (c * kernel + k) * outLength;
            const float* source = x + c * length + k;
            for (std::int64_t t = 0; t < outLength; ++t) row[t] = source[t * stride];
        }
    }
    matmul(weights, columns.data(), out.data(), outChannels, outLength, inChannels * kernel, false);
    if (bias != nullptr) addChannelBias(out.data(), bias, outChannels, outLength);
    return out;
}

void logSoftmaxRows(float* x, std::int64_t rows, std::int64_t cols) {
    for (std::int64_t r = 0; r < rows; ++r) {
        float* row = x + r * cols;
        const float top = *std::max_element(row, row + cols);
        double sum = 0.0;
        for (std::int64_t c = 0; c < cols; ++c) sum += std::exp(static_cast<double>(row[c] - top));
        const auto shift = static_cast<float>(top + std::log(sum));
        for (std::int64_t c = 0; c < cols; ++c) row[c] -= shift;
    }
}

}  // namespace tolva::DiarizationRuntime::Layers

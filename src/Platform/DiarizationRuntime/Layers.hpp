#pragma once
#include <cstdint>
#include <vector>

// The few tensor operations the diarization networks are made of. Row-major
// float buffers; shapes are passed explicitly.
namespace tolva::DiarizationRuntime::Layers {

// C[m][n] = sum_k A[m][k] * B(k, n) + beta * C, with B given as [k][n] or,
// when `transposeB`, as [n][k].
void matmul(const float* a, const float* b, float* c, std::int64_t m, std::int64_t n, std::int64_t k,
            bool transposeB, float beta = 0.0f);

// As matmul with B [k][n] read with row stride `ldb` and C [m][n] written
// with row stride `ldc`: C = A B + beta C.
void matmulStrided(const float* a, const float* b, std::int64_t ldb, float* c, std::int64_t ldc, std::int64_t m,
                   std::int64_t n, std::int64_t k, float beta);

// x[rows][cols] += bias[cols]
void addRowBias(float* x, const float* bias, std::int64_t rows, std::int64_t cols);
// x[channels][length] += bias[channels]
void addChannelBias(float* x, const float* bias, std::int64_t channels, std::int64_t length);

void leakyRelu(float* x, std::int64_t count);
// Logistic function and hyperbolic tangent in place, through an exponential
// accurate to about 1e-7 relative that the compiler can vectorise: the
// recurrent network spends most of its time here otherwise.
void sigmoid(float* x, std::int64_t count);
void tanh(float* x, std::int64_t count);
void relu(float* x, std::int64_t count);

// Normalises each channel of x[channels][length] over its length (biased
// variance, epsilon 1e-5), then scales and shifts it per channel.
void instanceNorm(float* x, std::int64_t channels, std::int64_t length, const float* scale, const float* shift);

// Non-overlapping max pooling of x[channels][length]; trailing samples that
// do not fill a window are dropped.
std::vector<float> maxPool(const float* x, std::int64_t channels, std::int64_t length, std::int64_t size);

// Valid 1-D convolution of x[inChannels][length] with weights
// [outChannels][inChannels][kernel]; returns [outChannels][outLength].
std::vector<float> conv1d(const float* x, std::int64_t inChannels, std::int64_t length, const float* weights,
                          const float* bias, std::int64_t outChannels, std::int64_t kernel, std::int64_t stride);

// Log-softmax over each row of x[rows][cols], in place.
void logSoftmaxRows(float* x, std::int64_t rows, std::int64_t cols);

}  // namespace tolva::DiarizationRuntime::Layers

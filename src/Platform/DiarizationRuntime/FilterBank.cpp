#include "Platform/DiarizationRuntime/FilterBank.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

#include <kiss_fftr.h>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "Platform/DiarizationRuntime/ModelFileError.hpp"
#include "Platform/Safetensors/SafetensorsFile.hpp"
#include "TolvaCore/CheckedNumber.hpp"

namespace tolva::DiarizationRuntime {
namespace {

constexpr double preemphasis = 0.97;
constexpr double lowFrequency = 20.0;
constexpr float sampleScale = 32768.0f;

float melScale(float hz) { return 1127.0f * std::log(1.0f + hz / 700.0f); }

// The options are whole numbers or finite numbers in ranges well beyond any
// filter bank's (Kaldi's frames are 25 ms), so the window and the filter
// weights stay small whatever a file says.
constexpr std::int64_t maximumMelBins = 256;
constexpr double maximumSampleRate = 192000;
constexpr double maximumFrameMilliseconds = 100;

const std::string& metadataText(const Safetensors::SafetensorsFile& file, const std::filesystem::path& path,
                                const std::string& key) {
    const auto found = file.metadata().find(key);
    if (found == file.metadata().end()) {
        throw DiarizationError(DiarizationError::Case::unreadableModelFile, path.string() + ": no " + key);
    }
    return found->second;
}

template <class Number>
Number checked(std::optional<Number> value, const std::filesystem::path& path, const std::string& key) {
    if (!value) throw DiarizationError(DiarizationError::Case::unreadableModelFile, path.string() + ": " + key);
    return *value;
}

}  // namespace

FilterBank::FilterBank(Options options) : options_(options) {
    if (options_.melBins < 1 || options_.frameLength < 2 || options_.frameShift < 1 || !(options_.sampleRate > 0)) {
        throw DiarizationError(DiarizationError::Case::invalidConfiguration, "filter-bank options");
    }
    fftSize_ = 1;
    while (fftSize_ < options_.frameLength) fftSize_ *= 2;

    window_.resize(static_cast<std::size_t>(options_.frameLength));
    for (std::int64_t i = 0; i < options_.frameLength; ++i) {
        window_[static_cast<std::size_t>(i)] = static_cast<float>(
            0.54 - 0.46 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) /
                                   static_cast<double>(options_.frameLength - 1)));
    }

    // Bins are spaced evenly on the mel scale; computed in float as the
    // reference implementation does, so the weights agree to the last bits.
    const std::int64_t spectrumBins = fftSize_ / 2 + 1;
    const float binWidth = static_cast<float>(options_.sampleRate) / static_cast<float>(fftSize_);
    const float melLow = melScale(static_cast<float>(lowFrequency));
    const float melHigh = melScale(static_cast<float>(options_.sampleRate / 2));
    const float melDelta = (melHigh - melLow) / static_cast<float>(options_.melBins + 1);
    melWeights_.assign(static_cast<std::size_t>(options_.melBins * spectrumBins), 0.0f);
    for (std::int64_t bin = 0; bin < options_.melBins; ++bin) {
        const float left = melLow + static_cast<float>(bin) * melDelta;
        const float centre = melLow + static_cast<float>(bin + 1) * melDelta;
        const float right = melLow + static_cast<float>(bin + 2) * melDelta;
        // The Nyquist bin never carries weight.
        for (std::int64_t k = 0; k < fftSize_ / 2; ++k) {
            const float mel = melScale(binWidth * static_cast<float>(k));
            const float up = (mel - left) / (centre - left);
            const float down = (right - mel) / (right - centre);
            melWeights_[static_cast<std::size_t>(bin * spectrumBins + k)] = std::max(0.0f, std::min(up, down));
        }
    }
}

FilterBank FilterBank::load(const std::filesystem::path& path) try {
    const Safetensors::SafetensorsFile file(path);
    auto number = [&](const char* key, double maximum) {
        return checked(TolvaCore::textFiniteWithin(metadataText(file, path, key), 0.0, maximum), path, key);
    };
    Options options;
    options.sampleRate = number("sample_frequency", maximumSampleRate);
    options.melBins = checked(TolvaCore::textIntegerWithin(metadataText(file, path, "num_mel_bins"), 1, maximumMelBins),
                              path, "num_mel_bins");
    options.frameLength = std::llround(number("frame_length_ms", maximumFrameMilliseconds) * options.sampleRate / 1000.0);
    options.frameShift = std::llround(number("frame_shift_ms", maximumFrameMilliseconds) * options.sampleRate / 1000.0);
    if (!(options.sampleRate > 0) || options.frameLength < 2 || options.frameShift < 1) {
        throw DiarizationError(DiarizationError::Case::unreadableModelFile, path.string() + ": frame options");
    }
    return FilterBank(options);
} catch (const Safetensors::SafetensorsError& error) {
    throw modelFileError(error);
}

std::int64_t FilterBank::frameCount(std::int64_t sampleCount) const {
    if (sampleCount < options_.frameLength) return 0;
    return 1 + (sampleCount - options_.frameLength) / options_.frameShift;
}

std::vector<float> FilterBank::features(const float* samples, std::int64_t count) const {
    const std::int64_t frames = frameCount(count);
    const auto bins = static_cast<std::size_t>(options_.melBins);
    const std::int64_t spectrumBins = fftSize_ / 2 + 1;
    std::vector<float> result(static_cast<std::size_t>(frames) * bins);
    if (frames == 0) return result;

    std::unique_ptr<std::remove_pointer_t<kiss_fftr_cfg>, decltype(&kiss_fftr_free)> fft(
        kiss_fftr_alloc(static_cast<int>(fftSize_), 0, nullptr, nullptr), &kiss_fftr_free);
    std::vector<float> frame(static_cast<std::size_t>(fftSize_));
    std::vector<kiss_fft_cpx> spectrum(static_cast<std::size_t>(spectrumBins));
    std::vector<float> power(static_cast<std::size_t>(spectrumBins));
    const float floor = std::numeric_limits<float>::epsilon();
    const auto length = static_cast<std::size_t>(options_.frameLength);

    for (std::int64_t f = 0; f < frames; ++f) {
        const float* start = samples + f * options_.frameShift;
        float mean = 0.0f;
        for (std::size_t i = 0; i < length; ++i) {
            frame[i] = start[i] * sampleScale;
            mean += frame[i];
        }
        mean /= static_cast<float>(length);
        for (std::size_t i = 0; i < length; ++i) frame[i] -= mean;
        for (std::size_t i = length - 1; i > 0; --i) frame[i] -= static_cast<float>(preemphasis) * frame[i - 1];
        frame[0] -= static_cast<float>(preemphasis) * frame[0];
        for (std::size_t i = 0; i < length; ++i) frame[i] *= window_[i];
        std::fill(frame.begin() + static_cast<std::ptrdiff_t>(length), frame.end(), 0.0f);

        kiss_fftr(fft.get(), frame.data(), spectrum.data());
        for (std::int64_t k = 0; k < spectrumBins; ++k) {
            const auto& c = spectrum[static_cast<std::size_t>(k)];
            power[static_cast<std::size_t>(k)] = c.r * c.r + c.i * c.i;
        }
        float* out = result.data() + static_cast<std::size_t>(f) * bins;
        for (std::size_t b = 0; b < bins; ++b) {
            const float* weights = melWeights_.data() + b * static_cast<std::size_t>(spectrumBins);
            float energy = 0.0f;
            for (std::int64_t k = 0; k < spectrumBins; ++k) energy += weights[k] * power[static_cast<std::size_t>(k)];
            out[b] = std::log(std::max(energy, floor));
        }
    }

    for (std::size_t b = 0; b < bins; ++b) {
        double mean = 0.0;
        for (std::int64_t f = 0; f < frames; ++f) mean += result[static_cast<std::size_t>(f) * bins + b];
        mean /= static_cast<double>(frames);
        for (std::int64_t f = 0; f < frames; ++f) result[static_cast<std::size_t>(f) * bins + b] -= static_cast<float>(mean);
    }
    return result;
}

}  // namespace tolva::DiarizationRuntime

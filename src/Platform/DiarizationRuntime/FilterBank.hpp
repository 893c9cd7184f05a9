#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace tolva::DiarizationRuntime {

// Kaldi-style log mel filter-bank features as the speaker-embedding network
// was trained on: 16-bit sample scale, 25 ms Hamming frames every 10 ms
// (frames that do not fit are dropped), DC removal, pre-emphasis 0.97, a
// 512-point power spectrum, triangular mel bins from 20 Hz to Nyquist, and the
// mean of each bin over the clip subtracted. Immutable; safe from any thread.
class FilterBank {
public:
    struct Options {
        std::int64_t melBins = 80;
        std::int64_t frameLength = 400;
        std::int64_t frameShift = 160;
        double sampleRate = 16000;

        bool operator==(const Options&) const = default;
    };

    explicit FilterBank(Options options);

    // Reads the feature options from the "FBank" weights file's metadata
    // (num_mel_bins, frame_length_ms, frame_shift_ms, sample_frequency).
    // Throws DiarizationError::modelFileMissing, or unreadableModelFile for a
    // damaged file or an option that is missing, not wholly a number (an
    // integer for the mel bins) or outside its range.
    static FilterBank load(const std::filesystem::path& path);

    const Options& options() const { return options_; }
    std::int64_t frameCount(std::int64_t sampleCount) const;

    // Row-major [frameCount(count)][melBins], mean-normalised over the frames.
    std::vector<float> features(const float* samples, std::int64_t count) const;

private:
    Options options_;
    std::int64_t fftSize_;
    std::vector<float> window_;
    // [melBins][fftSize/2 + 1]
    std::vector<float> melWeights_;
};

}  // namespace tolva::DiarizationRuntime

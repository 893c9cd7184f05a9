// The filter bank's options come from its file's metadata as text: each must
// be wholly a number in its range before the window and weights are made.
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "Platform/DiarizationRuntime/FilterBank.hpp"
#include "Support/SafetensorsBytes.hpp"
#include "Support/TempFolder.hpp"

namespace tolva::DiarizationRuntime {
namespace {

std::filesystem::path writeFilterBank(const TempFolder& folder, const std::map<std::string, std::string>& metadata) {
    const auto path = folder.path() / "FBank.safetensors";
    writeBytes(path, safetensorsBytes(nlohmann::json{{"__metadata__", metadata}}.dump()));
    return path;
}

const std::map<std::string, std::string> kaldi{
    {"num_mel_bins", "80"}, {"frame_length_ms", "25"}, {"frame_shift_ms", "10"}, {"sample_frequency", "16000"}};

TEST(FilterBankOptionsTest, ReadsTheOptionsInSamples) {
    TempFolder folder;
    const auto bank = FilterBank::load(writeFilterBank(folder, kaldi));
    EXPECT_EQ(bank.options(), (FilterBank::Options{80, 400, 160, 16000}));
}

TEST(FilterBankOptionsTest, NumbersOutsideTheirRangeAreUnreadable) {
    const std::pair<const char*, const char*> cases[] = {
        {"num_mel_bins", "1e300"},
        {"num_mel_bins", "80.5"},
        {"num_mel_bins", "1000000000"},
        {"num_mel_bins", "-1.5"},
        {"num_mel_bins", "0"},
        {"frame_length_ms", "1e300"},
        {"frame_length_ms", "inf"},
        {"frame_length_ms", "nan"},
        {"frame_length_ms", "0.01"},  // shorter than two samples
        {"frame_shift_ms", "-10"},
        {"frame_shift_ms", "0"},
        {"sample_frequency", "1e300"},
        {"sample_frequency", "16000Hz"},
        {"sample_frequency", ""},
    };
    for (const auto& [key, text] : cases) {
        TempFolder folder;
        auto metadata = kaldi;
        metadata[key] = text;
        const auto path = writeFilterBank(folder, metadata);
        try {
            FilterBank::load(path);
            ADD_FAILURE() << key << " = " << text << ": loaded";
        } catch (const DiarizationError& error) {
            EXPECT_EQ(error.kind(), DiarizationError::Case::unreadableModelFile) << key << " = " << text;
            EXPECT_NE(error.detail().find(path.string()), std::string::npos) << error.detail();
        }
    }
}

}  // namespace
}  // namespace tolva::DiarizationRuntime

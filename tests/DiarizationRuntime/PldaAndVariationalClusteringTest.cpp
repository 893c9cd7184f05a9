#include <fstream>

#include <gtest/gtest.h>

#include "Fixtures.hpp"
#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "Platform/DiarizationRuntime/PldaParameters.hpp"
#include "Platform/DiarizationRuntime/PldaTransform.hpp"
#include "Platform/DiarizationRuntime/VariationalClustering.hpp"
#include "TolvaCore/Base64.hpp"

namespace tolva::DiarizationRuntime {
namespace {

using testing::modelFolder;
using testing::reference;

std::vector<std::vector<float>> rowsOf(const Safetensors::Tensor& t) {
    std::vector<std::vector<float>> rows;
    for (std::int64_t r = 0; r < t.dim(0); ++r) {
        rows.emplace_back(t.values.begin() + r * t.dim(1), t.values.begin() + (r + 1) * t.dim(1));
    }
    return rows;
}

TEST(PldaAndVariationalClusteringTest, PldaFeaturesMatchTheReference) {
    const auto plda = PldaTransform::load(modelFolder() / "PldaRho.safetensors");
    const Safetensors::Tensor expected = reference().tensor("plda.features");
    const auto features = plda.project(rowsOf(reference().tensor("plda.input")));
    ASSERT_EQ(static_cast<std::int64_t>(features.size()), expected.dim(0));
    for (std::int64_t r = 0; r < expected.dim(0); ++r) {
        for (std::int64_t c = 0; c < expected.dim(1); ++c) {
            EXPECT_NEAR(features[r][c], expected.values[r * expected.dim(1) + c], 1e-4);
        }
    }
}

TEST(PldaAndVariationalClusteringTest, VariationalClusteringMatchesTheReference) {
    const auto psi = readPldaPsi(modelFolder() / "plda-parameters.json");
    const Safetensors::Tensor features = reference().tensor("vbx.features");
    std::vector<std::vector<double>> rows;
    for (const auto& row : rowsOf(features)) rows.emplace_back(row.begin(), row.end());
    std::vector<std::int64_t> labels;
    for (const float label : reference().tensor("vbx.initial_labels").values) labels.push_back(static_cast<std::int64_t>(label));

    const auto result = VariationalClustering{}.run(rows, psi, labels);
    const Safetensors::Tensor gamma = reference().tensor("vbx.gamma");
    const Safetensors::Tensor pi = reference().tensor("vbx.pi");
    ASSERT_EQ(result.priors.size(), static_cast<std::size_t>(pi.dim(0)));
    for (std::size_t s = 0; s < result.priors.size(); ++s) EXPECT_NEAR(result.priors[s], pi.values[s], 1e-5);
    for (std::int64_t t = 0; t < gamma.dim(0); ++t) {
        for (std::int64_t s = 0; s < gamma.dim(1); ++s) {
            EXPECT_NEAR(result.responsibilities[t][s], gamma.values[t * gamma.dim(1) + s], 1e-5);
        }
    }
}

class PsiFileTest : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& text) {
        const auto path = std::filesystem::temp_directory_path() /
                          ("plda-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        std::ofstream(path) << text;
        paths_.push_back(path);
        return path;
    }
    static std::string withPsi(const std::vector<std::uint8_t>& bytes) {
        return R"({"tensors": {"psi": {"data_base64": ")" + TolvaCore::base64Encode(bytes) + R"(", "shape": [2]}, "other": {}}, "extra": 1})";
    }
    void TearDown() override {
        for (const auto& path : paths_) std::filesystem::remove(path);
    }
    std::vector<std::filesystem::path> paths_;
};

TEST_F(PsiFileTest, DecodesLittleEndianFloatsAndDropsTrailingBytes) {
    const std::vector<std::uint8_t> two{0, 0, 0x80, 0x3f, 0, 0, 0, 0x40};  // 1.0f, 2.0f
    EXPECT_EQ(readPldaPsi(write(withPsi(two))), (std::vector<double>{1.0, 2.0}));
    const std::vector<std::uint8_t> six{0, 0, 0x80, 0x3f, 1, 2};
    EXPECT_EQ(readPldaPsi(write(withPsi(six))), (std::vector<double>{1.0}));
    EXPECT_EQ(readPldaPsi(write(R"({"tensors": {"psi": {"data_base64": "AACA\nPw==\n"}}})")), (std::vector<double>{1.0}));
}

TEST_F(PsiFileTest, BrokenFilesAreUnreadable) {
    const std::vector<std::string> broken{
        withPsi({1, 2, 3}),
        R"({"tensors": {"psi": {"shape": [1]}}})",
        R"({"tensors": {"phi": {"data_base64": "AACAPw=="}}})",
        R"({"tensors": {"psi": {"data_base64": "A"}}})",
        "not json",
    };
    for (const auto& text : broken) {
        SCOPED_TRACE(text);
        const auto path = write(text);
        try {
            readPldaPsi(path);
            ADD_FAILURE() << "accepted";
        } catch (const DiarizationError& error) {
            EXPECT_EQ(error.kind(), DiarizationError::Case::unreadablePldaParameters);
            EXPECT_EQ(error.detail(), path.string());
        }
    }
    EXPECT_THROW(readPldaPsi(std::filesystem::temp_directory_path() / "no-such-plda.json"), DiarizationError);
}

TEST_F(PsiFileTest, ValuesThatAreNotFiniteAreUnreadable) {
    // Each after a good 1.0f.
    const std::vector<std::uint8_t> cases[] = {
        {0, 0, 0x80, 0x3f, 0, 0, 0xc0, 0x7f},  // NaN
        {0, 0, 0x80, 0x3f, 0, 0, 0x80, 0x7f},  // +infinity
        {0, 0, 0x80, 0x3f, 0, 0, 0x80, 0xff},  // -infinity
    };
    for (const auto& bytes : cases) {
        const auto path = write(withPsi(bytes));
        try {
            readPldaPsi(path);
            ADD_FAILURE() << TolvaCore::base64Encode(bytes) << ": accepted";
        } catch (const DiarizationError& error) {
            EXPECT_EQ(error.kind(), DiarizationError::Case::unreadablePldaParameters);
            EXPECT_EQ(error.detail(), path.string());
        }
    }
}

}  // namespace
}  // namespace tolva::DiarizationRuntime

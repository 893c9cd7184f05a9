// A damaged weights file fails a loader with the diarizer's own case.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "Platform/DiarizationRuntime/PldaTransform.hpp"
#include "Support/SafetensorsBytes.hpp"
#include "Support/TempFolder.hpp"

namespace tolva::DiarizationRuntime {
namespace {

// PLDA parameters for two-value embeddings reduced to one: 6 floats, 24 bytes.
std::string pldaHeader(const std::string& trEntry = R"("tr":{"dtype":"F32","shape":[1,1],"data_offsets":[20,24]})") {
    return R"({"mean1":{"dtype":"F32","shape":[2],"data_offsets":[0,8]},)"
           R"("lda":{"dtype":"F32","shape":[2,1],"data_offsets":[8,16]},)"
           R"("mean2":{"dtype":"F32","shape":[1],"data_offsets":[16,20]},)"
           R"("mu":{"dtype":"F32","shape":[1],"data_offsets":[16,20]})" +
           (trEntry.empty() ? "" : "," + trEntry) + "}";
}

TEST(ModelFileErrorTest, ReaderFaultsBecomeTheDiarizersCases) {
    const std::string data(24, '\0');
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> write;
        DiarizationError::Case kind;
    } cases[] = {
        {"missing", [](const auto&) {}, DiarizationError::Case::modelFileMissing},
        {"cut short", [&](const auto& p) { writeBytes(p, safetensorsBytes(pldaHeader(), data).substr(0, 100)); },
         DiarizationError::Case::unreadableModelFile},
        {"header not JSON", [&](const auto& p) { writeBytes(p, safetensorsBytes("not json", data)); },
         DiarizationError::Case::unreadableModelFile},
        {"an integer tensor",
         [&](const auto& p) {
             writeBytes(p, safetensorsBytes(pldaHeader(R"("tr":{"dtype":"I32","shape":[1,1],"data_offsets":[20,24]})"), data));
         },
         DiarizationError::Case::unreadableModelFile},
        {"no tr", [&](const auto& p) { writeBytes(p, safetensorsBytes(pldaHeader(""), data)); },
         DiarizationError::Case::missingTensor},
        {"tr of the wrong shape",
         [&](const auto& p) {
             writeBytes(p, safetensorsBytes(pldaHeader(R"("tr":{"dtype":"F32","shape":[1],"data_offsets":[20,24]})"), data));
         },
         DiarizationError::Case::unexpectedTensorShape},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const auto path = folder.path() / "PldaRho.safetensors";
        c.write(path);
        try {
            PldaTransform::load(path);
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const DiarizationError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.name << ": " << error.what();
            EXPECT_NE(error.detail().find(path.string()), std::string::npos) << c.name << ": " << error.detail();
        }
    }
}

TEST(ModelFileErrorTest, AnIntactFileLoads) {
    TempFolder folder;
    const auto path = folder.path() / "PldaRho.safetensors";
    writeBytes(path, safetensorsBytes(pldaHeader(), std::string(24, '\0')));
    const auto plda = PldaTransform::load(path);
    EXPECT_EQ(plda.inputDimension(), 2);
    EXPECT_EQ(plda.outputDimension(), 1);
}

}  // namespace
}  // namespace tolva::DiarizationRuntime

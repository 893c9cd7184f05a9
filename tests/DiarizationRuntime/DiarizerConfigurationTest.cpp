#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "Platform/DiarizationRuntime/DiarizerConfiguration.hpp"

namespace tolva::DiarizationRuntime {
namespace {

TEST(DiarizerConfigurationTest, DefaultsAreValid) {
    const DiarizerConfiguration configuration;
    EXPECT_NO_THROW(configuration.validate());
    EXPECT_EQ(configuration.segmentation.windowSeconds, 10);
    EXPECT_EQ(configuration.segmentation.stepRatio, 0.1);
    EXPECT_EQ(configuration.segmentation.batchSize, 8);
    EXPECT_TRUE(configuration.postProcessing.exclusive);
    EXPECT_FALSE(configuration.clustering.numberOfSpeakers);
}

TEST(DiarizerConfigurationTest, InvalidFieldsAreNamed) {
    struct Case {
        const char* field;
        std::function<void(DiarizerConfiguration&)> change;
    };
    const std::vector<Case> cases{
        {"segmentation.sampleRate", [](auto& c) { c.segmentation.sampleRate = 44100; }},
        {"segmentation.stepRatio", [](auto& c) { c.segmentation.stepRatio = 0; }},
        {"segmentation.stepRatio", [](auto& c) { c.segmentation.stepRatio = 1.5; }},
        {"segmentation.batchSize", [](auto& c) { c.segmentation.batchSize = 0; }},
        {"segmentation.minDurationOff", [](auto& c) { c.segmentation.minDurationOff = -1; }},
        {"segmentation.offset", [](auto& c) { c.segmentation.offset = 0.7; }},
        {"embedding.minSegmentSeconds", [](auto& c) { c.embedding.minSegmentSeconds = NAN; }},
        {"clustering.numberOfSpeakers", [](auto& c) { c.clustering.numberOfSpeakers = 0; }},
        {"clustering.numberOfSpeakers", [](auto& c) { c.clustering.numberOfSpeakers = 2; c.clustering.maxSpeakers = 3; }},
        {"clustering.minSpeakers", [](auto& c) { c.clustering.minSpeakers = 0; }},
        {"clustering.maxSpeakers", [](auto& c) { c.clustering.minSpeakers = 4; c.clustering.maxSpeakers = 2; }},
        {"clustering.threshold", [](auto& c) { c.clustering.threshold = -0.1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        DiarizerConfiguration configuration;
        c.change(configuration);
        try {
            configuration.validate();
            ADD_FAILURE() << "accepted";
        } catch (const DiarizationError& error) {
            EXPECT_EQ(error.kind(), DiarizationError::Case::invalidConfiguration);
            EXPECT_EQ(error.detail(), c.field);
        }
    }
    DiarizerConfiguration bounded;
    bounded.clustering.minSpeakers = 2;
    bounded.clustering.maxSpeakers = 2;
    EXPECT_NO_THROW(bounded.validate());
}

}  // namespace
}  // namespace tolva::DiarizationRuntime

#include <vector>

#include <gtest/gtest.h>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "SpeakerSeparation/PyannoteSettings.hpp"
#include "SpeakerSeparation/SpeakerSeparationError.hpp"

namespace tolva::SpeakerSeparation {
namespace {

using DiarizationRuntime::DiarizerConfiguration;
using TolvaCore::SpeakerCountHint;

TEST(PyannoteSettingsTest, UnusableHintsAreRefusedWithTheHint) {
  for (const auto& hint : {SpeakerCountHint::exactly(0), SpeakerCountHint::exactly(-3), SpeakerCountHint::between(0, 3),
                           SpeakerCountHint::between(4, 2)}) {
    try {
      diarizerConfiguration(PyannoteSettings::standard(), hint);
      ADD_FAILURE() << hint.toJson().dump();
    } catch (const SpeakerSeparationError& error) {
      EXPECT_EQ(error, SpeakerSeparationError::invalidHint(hint));
    }
  }
}

TEST(PyannoteSettingsTest, TheHintSetsTheClusteringCounts) {
  struct Case {
    SpeakerCountHint hint;
    std::optional<std::int64_t> exact;
    std::optional<std::int64_t> minimum;
    std::optional<std::int64_t> maximum;
  };
  const DiarizerConfiguration::Clustering defaults;
  const std::vector<Case> cases{
      {SpeakerCountHint::exactly(1), 1, std::nullopt, std::nullopt},
      {SpeakerCountHint::exactly(3), 3, std::nullopt, std::nullopt},
      {SpeakerCountHint::between(2, 2), std::nullopt, 2, 2},
      {SpeakerCountHint::between(1, 5), std::nullopt, 1, 5},
      {SpeakerCountHint::unknown(), defaults.numberOfSpeakers, defaults.minSpeakers, defaults.maxSpeakers},
  };
  for (const auto& c : cases) {
    const auto clustering = diarizerConfiguration(PyannoteSettings::standard(), c.hint).clustering;
    EXPECT_EQ(clustering.numberOfSpeakers, c.exact) << c.hint.toJson().dump();
    EXPECT_EQ(clustering.minSpeakers, c.minimum) << c.hint.toJson().dump();
    EXPECT_EQ(clustering.maxSpeakers, c.maximum) << c.hint.toJson().dump();
    EXPECT_EQ(clustering.threshold, defaults.threshold);
  }
}

TEST(PyannoteSettingsTest, SettingsReachTheDiarizerAndTheRestKeepsItsDefaults) {
  const PyannoteSettings settings{0.25, 0.5, 4};
  const auto configuration = diarizerConfiguration(settings, SpeakerCountHint::unknown());
  DiarizerConfiguration expected;
  expected.segmentation.stepRatio = 0.25;
  expected.segmentation.batchSize = 4;
  expected.segmentation.minDurationOn = 0;
  expected.segmentation.minDurationOff = 0;
  expected.embedding.minSegmentSeconds = 0.5;
  expected.postProcessing.exclusive = false;
  expected.includeChunkEmbeddings = false;
  EXPECT_EQ(configuration, expected);

  EXPECT_EQ(PyannoteSettings::standard(), (PyannoteSettings{0.1, 0.0, 8}));
  EXPECT_EQ(PyannoteSettings::maximumAccuracy(), PyannoteSettings::standard());
  EXPECT_THROW(diarizerConfiguration(PyannoteSettings{0.1, 0.0, 0}, SpeakerCountHint::unknown()),
               DiarizationRuntime::DiarizationError);
}

}  // namespace
}  // namespace tolva::SpeakerSeparation

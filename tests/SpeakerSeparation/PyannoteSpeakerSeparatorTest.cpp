#include <algorithm>
#include <chrono>
#include <future>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "ModelFixture.hpp"
#include "SpeakerSeparation/PyannoteSpeakerSeparator.hpp"
#include "SpeakerSeparation/SpeakerSeparationError.hpp"
#include "TolvaCore/InMemoryPCM.hpp"

namespace tolva::SpeakerSeparation {
namespace {

using testing::ModelsFolder;
using testing::voicedSound;
using TolvaCore::Diarization;
using TolvaCore::InMemoryPCM;
using TolvaCore::SampleRange;
using TolvaCore::SpeakerCountHint;

template <class Action>
SpeakerSeparationError failureOf(Action action) {
  try {
    action();
  } catch (const SpeakerSeparationError& error) {
    return error;
  }
  ADD_FAILURE() << "no SpeakerSeparationError";
  return SpeakerSeparationError::noSpeechInClip();
}

// Two voices taking turns, then talking together.
std::vector<float> conversation() {
  auto samples = voicedSound(4, 0);
  const auto other = voicedSound(4, 1);
  samples.insert(samples.end(), other.begin(), other.end());
  const auto both = voicedSound(3, 0);
  const auto second = voicedSound(3, 1);
  for (std::size_t i = 0; i < both.size(); ++i) samples.push_back(both[i] + second[i]);
  return samples;
}

// A separator over a folder without models: any loading would fail.
PyannoteSpeakerSeparator withoutModels(const TempFolder& folder) { return PyannoteSpeakerSeparator(folder.path()); }

TEST(PyannoteSpeakerSeparatorTest, TheSampleRateIsCheckedBeforeTheHintAndTheModels) {
  const TempFolder empty;
  auto separator = withoutModels(empty);
  InMemoryPCM source(44100, std::vector<float>(44100, 0.1f));
  EXPECT_EQ(failureOf([&] { separator.separate(source, SpeakerCountHint::exactly(0), {}, {}); }),
            SpeakerSeparationError::unsupportedSampleRate(44100));
  EXPECT_EQ(failureOf([&] { separator.voiceprints(source, {}); }),
            SpeakerSeparationError::unsupportedSampleRate(44100));
  EXPECT_EQ(failureOf([&] { separator.separateSingleSpeaker(source); }),
            SpeakerSeparationError::unsupportedSampleRate(44100));
}

TEST(PyannoteSpeakerSeparatorTest, EmptyAnswersNeedNoModels) {
  const TempFolder empty;
  auto separator = withoutModels(empty);
  InMemoryPCM nothing(16000, {});
  std::vector<double> reports;
  const auto record = [&](double fraction) { reports.push_back(fraction); };
  EXPECT_EQ(separator.separate(nothing, SpeakerCountHint::between(2, 2), record, {}), Diarization::empty());
  EXPECT_TRUE(reports.empty());
  // The hint is judged before the length of the source.
  EXPECT_EQ(failureOf([&] { separator.separate(nothing, SpeakerCountHint::exactly(0), record, {}); }),
            SpeakerSeparationError::invalidHint(SpeakerCountHint::exactly(0)));
  EXPECT_EQ(failureOf([&] { separator.separateSingleSpeaker(nothing); }), SpeakerSeparationError::noSpeechInClip());

  InMemoryPCM sound(16000, voicedSound(1, 0));
  EXPECT_TRUE(separator.voiceprints(sound, {}).empty());
  EXPECT_TRUE(separator.voiceprints(nothing, {SampleRange(0, 48000)}).empty());
  EXPECT_EQ(failureOf([&] { separator.voiceprints(sound, {SampleRange(0, 48000)}); }).errorCase,
            SpeakerSeparationError::Case::modelsMissing);
  EXPECT_TRUE(std::filesystem::is_empty(empty.path()));
}

TEST(PyannoteSpeakerSeparatorTest, AConversationBecomesTurnsWithProgressToOne) {
  PyannoteSpeakerSeparator separator(testing::fixtureModels());
  InMemoryPCM source(16000, conversation());
  std::vector<double> reports;
  const auto diarization =
      separator.separate(source, SpeakerCountHint::between(1, 2), [&](double f) { reports.push_back(f); }, {});

  ASSERT_GE(reports.size(), 3u);
  EXPECT_EQ(reports.front(), 0.0);
  EXPECT_EQ(reports.back(), 1.0);
  for (std::size_t i = 1; i + 1 < reports.size(); ++i) {
    EXPECT_GE(reports[i], reports[i - 1]);
    EXPECT_LE(reports[i], 0.95);
  }

  ASSERT_FALSE(diarization.turns.empty());
  EXPECT_GE(diarization.speakerCount, 1);
  EXPECT_LE(diarization.speakerCount, 2);
  std::set<std::int64_t> speakers;
  for (const auto& turn : diarization.turns) {
    speakers.insert(turn.speaker.rawValue);
    EXPECT_GE(turn.range.start, 0);
    EXPECT_LE(turn.range.end, source.frameCount() * 3);
    EXPECT_LT(turn.range.start, turn.range.end);
  }
  EXPECT_EQ(static_cast<std::int64_t>(speakers.size()), diarization.speakerCount);
  EXPECT_EQ(*speakers.rbegin(), diarization.speakerCount - 1);
  for (std::size_t i = 1; i < diarization.exclusiveTurns.size(); ++i) {
    EXPECT_LE(diarization.exclusiveTurns[i - 1].range.end, diarization.exclusiveTurns[i].range.start);
  }
  ASSERT_FALSE(diarization.embeddings.empty());
  const auto dimension = static_cast<std::size_t>(separator.loadedModels()->embedding.dimension());
  for (const auto& [speaker, embedding] : diarization.embeddings) EXPECT_EQ(embedding.size(), dimension);

  // The enrolment voice is the chosen speaker's embedding of a one-speaker separation.
  const auto single = separator.separate(source, SpeakerCountHint::exactly(1), {}, {});
  EXPECT_EQ(single.speakerCount, 1);
  EXPECT_EQ(separator.separateSingleSpeaker(source), PyannoteSpeakerSeparator::singleSpeakerEmbedding(single));
}

TEST(PyannoteSpeakerSeparatorTest, VoiceprintsCarryTheRangesAsAsked) {
  PyannoteSpeakerSeparator separator(testing::fixtureModels());
  InMemoryPCM source(16000, conversation());
  const std::vector<SampleRange> ranges{SampleRange::fromSeconds(1, 3), SampleRange::fromSeconds(10.99, 12),
                                        SampleRange::fromSeconds(-1, 0.01), SampleRange::fromSeconds(1, 3)};
  const auto voiceprints = separator.voiceprints(source, ranges);
  ASSERT_EQ(voiceprints.size(), ranges.size());
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    EXPECT_EQ(voiceprints[i].range, ranges[i]);
    EXPECT_EQ(voiceprints[i].vector.size(), static_cast<std::size_t>(separator.loadedModels()->embedding.dimension()));
  }
  EXPECT_EQ(voiceprints[0].vector, voiceprints[3].vector);
  EXPECT_NE(voiceprints[0].vector, voiceprints[1].vector);
}

TEST(PyannoteSpeakerSeparatorTest, SilenceIsNoSpeech) {
  const ModelsFolder models;
  std::filesystem::copy_file(testing::fixtureModels() / "SilentSegmentation.safetensors",
                             models.file("Segmentation.safetensors"),
                             std::filesystem::copy_options::overwrite_existing);
  PyannoteSpeakerSeparator separator(models.path());
  InMemoryPCM source(16000, voicedSound(6, 0));
  std::vector<double> reports;
  EXPECT_EQ(separator.separate(source, SpeakerCountHint::unknown(), [&](double f) { reports.push_back(f); }, {}),
            Diarization::empty());
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports.front(), 0.0);
  EXPECT_EQ(reports.back(), 1.0);
  EXPECT_EQ(failureOf([&] { separator.separateSingleSpeaker(source); }), SpeakerSeparationError::noSpeechInClip());
}

TEST(PyannoteSpeakerSeparatorTest, CancellationAndSourceFailuresArePassedOn) {
  PyannoteSpeakerSeparator separator(testing::fixtureModels());
  InMemoryPCM source(16000, voicedSound(6, 0));
  TolvaCore::StopSource stop;
  stop.request_stop();
  EXPECT_THROW(separator.separate(source, SpeakerCountHint::unknown(), {}, stop.get_token()),
               TolvaCore::CancellationError);

  struct Broken : TolvaCore::PCMSource {
    double sampleRate() const override { return 16000; }
    std::int64_t frameCount() const override { return 96000; }
    std::vector<float> readFrames(std::int64_t, std::int64_t) override { throw std::out_of_range("disk"); }
  } broken;
  EXPECT_THROW(separator.separate(broken, SpeakerCountHint::unknown(), {}, {}), std::out_of_range);
  EXPECT_THROW(separator.voiceprints(broken, {SampleRange(0, 48000)}), std::out_of_range);
}

TEST(PyannoteSpeakerSeparatorTest, OtherCallsProceedWhileOneIsDiarizing) {
  // A source whose first read waits until the test lets it go.
  struct HeldSource : TolvaCore::PCMSource {
    std::promise<void> reading;
    std::shared_future<void> release;
    bool first = true;
    double sampleRate() const override { return 16000; }
    std::int64_t frameCount() const override { return 96000; }
    std::vector<float> readFrames(std::int64_t lower, std::int64_t upper) override {
      if (first) {
        first = false;
        reading.set_value();
        release.wait();
      }
      return voicedSound(static_cast<double>(upper - lower) / 16000.0, 0);
    }
  } held;
  std::promise<void> release;
  held.release = release.get_future().share();

  PyannoteSpeakerSeparator separator(testing::fixtureModels());
  auto diarizing = std::async(std::launch::async, [&] {
    return separator.separate(held, SpeakerCountHint::unknown(), {}, {});
  });
  held.reading.get_future().wait();
  InMemoryPCM nothing(16000, {});
  auto other = std::async(std::launch::async, [&] { return separator.separate(nothing, SpeakerCountHint::unknown(), {}, {}); });
  const bool answered = other.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  release.set_value();
  EXPECT_TRUE(answered);
  EXPECT_EQ(other.get(), Diarization::empty());
  EXPECT_FALSE(diarizing.get().turns.empty());
}

}  // namespace
}  // namespace tolva::SpeakerSeparation

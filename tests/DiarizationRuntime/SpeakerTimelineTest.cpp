#include <gtest/gtest.h>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "Platform/DiarizationRuntime/SpeakerTimeline.hpp"

namespace tolva::DiarizationRuntime {
namespace {

// Two windows of four frames, the second starting two frames later; one
// sample per frame and one sample per second, so frame f covers [f, f + 1)
// and its middle is f + 0.5.
DiarizationAnalysis twoWindows(const std::vector<float>& activity) {
    DiarizationAnalysis analysis;
    analysis.sampleCount = 6;
    analysis.sampleRate = 1;
    analysis.windowSamples = 4;
    analysis.stepSamples = 2;
    analysis.chunkCount = 2;
    analysis.framesPerChunk = 4;
    analysis.localSpeakers = 2;
    analysis.frameStep = 1;
    analysis.frameDuration = 1;
    analysis.activity = activity;
    analysis.embeddings = {std::vector<float>{1, 0}, std::vector<float>{0, 1}, std::nullopt, std::vector<float>{0, 3}};
    return analysis;
}

DiarizerConfiguration overlapping() {
    DiarizerConfiguration configuration;
    configuration.postProcessing.exclusive = false;
    return configuration;
}

const std::vector<std::vector<float>> centroids{{1, 0}, {0, 2}};

TEST(SpeakerTimelineTest, RunsOfTheMostActiveSpeakersBecomeSegments) {
    // [chunk][frame][local speaker]
    const auto analysis = twoWindows({1, 0, 1, 0, 0, 1, 0, 1,    //
                                      0, 1, 0, 1, 0, 1, 0, 0});
    const auto segments = SpeakerTimeline::reconstruct(analysis, {0, 1, -1, 1}, centroids, overlapping());
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].speaker, "SPEAKER_00");
    EXPECT_FLOAT_EQ(segments[0].start, 0.5f);
    EXPECT_FLOAT_EQ(segments[0].end, 2.5f);
    EXPECT_FLOAT_EQ(segments[0].quality, 1.0f);
    EXPECT_EQ(segments[0].embedding, (std::vector<float>{1, 0}));
    EXPECT_EQ(segments[1].speaker, "SPEAKER_01");
    EXPECT_FLOAT_EQ(segments[1].start, 2.5f);
    EXPECT_FLOAT_EQ(segments[1].end, 5.5f);
    // Mean of both windows' embeddings of speaker 1.
    EXPECT_EQ(segments[1].embedding, (std::vector<float>{0, 2}));
}

TEST(SpeakerTimelineTest, HalfASpeakerRoundsToEvenAndOverlapNeedsTwoVoices) {
    // Frame 2: one window hears speaker 1, the other nobody: 0.5 rounds to 0.
    // Frame 3: both windows hear two voices.
    const auto analysis = twoWindows({1, 0, 1, 0, 0, 1, 1, 1,    //
                                      0, 0, 1, 1, 0, 0, 0, 0});
    const auto segments = SpeakerTimeline::reconstruct(analysis, {0, 1, 0, 1}, centroids, overlapping());
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].speaker, "SPEAKER_00");
    EXPECT_FLOAT_EQ(segments[0].start, 0.5f);
    EXPECT_FLOAT_EQ(segments[0].end, 2.5f);
    EXPECT_EQ(segments[1].speaker, "SPEAKER_00");
    EXPECT_FLOAT_EQ(segments[1].start, 3.5f);
    EXPECT_FLOAT_EQ(segments[1].end, 4.5f);
    EXPECT_EQ(segments[2].speaker, "SPEAKER_01");
    EXPECT_FLOAT_EQ(segments[2].start, 3.5f);
    EXPECT_FLOAT_EQ(segments[2].end, 4.5f);

    // Exclusive: one voice per frame, the stronger (speaker 0 on a tie).
    const auto exclusive = SpeakerTimeline::reconstruct(analysis, {0, 1, 0, 1}, centroids, DiarizerConfiguration{});
    ASSERT_EQ(exclusive.size(), 2u);
    EXPECT_FLOAT_EQ(exclusive[1].start, 3.5f);
    EXPECT_EQ(exclusive[1].speaker, "SPEAKER_00");
}

TEST(SpeakerTimelineTest, ShortPausesAreFilledAndShortRunsDropped) {
    const auto analysis = twoWindows({1, 0, 1, 0, 0, 0, 1, 0,    //
                                      0, 0, 1, 0, 0, 0, 0, 0});
    // Runs 0.5-2.5 and 3.5-4.5 of speaker 0.
    auto configuration = overlapping();
    EXPECT_EQ(SpeakerTimeline::reconstruct(analysis, {0, 1, 0, 1}, centroids, configuration).size(), 2u);
    configuration.segmentation.minDurationOff = 1.5;
    const auto joined = SpeakerTimeline::reconstruct(analysis, {0, 1, 0, 1}, centroids, configuration);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_FLOAT_EQ(joined[0].end, 4.5f);
    configuration.segmentation.minDurationOff = 0;
    configuration.segmentation.minDurationOn = 1.5;
    const auto kept = SpeakerTimeline::reconstruct(analysis, {0, 1, 0, 1}, centroids, configuration);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_FLOAT_EQ(kept[0].start, 0.5f);
}

TEST(SpeakerTimelineTest, SilenceIsNoSpeech) {
    const auto analysis = twoWindows(std::vector<float>(16, 0.0f));
    try {
        SpeakerTimeline::reconstruct(analysis, {0, 1, 0, 1}, centroids, overlapping());
        ADD_FAILURE() << "no error";
    } catch (const DiarizationError& error) {
        EXPECT_EQ(error.kind(), DiarizationError::Case::noSpeechDetected);
    }
}

}  // namespace
}  // namespace tolva::DiarizationRuntime

#include "SessionReview/ReviewFixture.hpp"

#include "SessionReview/AudioPlayback.hpp"

#include <algorithm>

namespace tolva::SessionReview {
namespace {

using namespace Testing;
using Audio = ReviewModel::AudioState;

using ReviewLoading = ReviewTest;

TEST_F(ReviewLoading, WaitsForTheMachineTranscriptBeforeOpeningTheSoundOnce) {
  storeSound();
  auto model = makeModel();
  open(*model);
  EXPECT_FALSE(model->hasContent());
  EXPECT_TRUE(model->isMissing());
  EXPECT_EQ(model->audio(), Audio::loading);
  EXPECT_EQ(preparations, 0);

  storeTranscript();
  open(*model);
  open(*model);
  EXPECT_EQ(preparations, 1);
  EXPECT_FALSE(model->isMissing());
  EXPECT_EQ(model->folderName(), "Ms Example");
  EXPECT_EQ(model->audio(), Audio::ready);
  EXPECT_TRUE(model->canExportRecording());
  EXPECT_NE(qobject_cast<AudioPlayback*>(model->playbackObject()), nullptr);
  EXPECT_DOUBLE_EQ(model->playback().duration(), 13);

  // The library's reading of the words: below one half is uncertain.
  const auto runs = model->transcript()->segment(b)->runs;
  std::vector<std::string> uncertain;
  for (const auto& run : runs)
    if (run.isUncertain) uncertain.push_back(run.text);
  EXPECT_EQ(uncertain, std::vector<std::string>{"are"});
}

TEST_F(ReviewLoading, KeepsShowingTheLastContentOfADeletedSession) {
  storeTranscript();
  auto model = makeModel();
  open(*model);
  records->deleteSession(sessionID, clock.currentDate());
  bool done = false;
  model->reload([&] { done = true; });
  ASSERT_TRUE(processEventsUntil([&] { return done; }));
  EXPECT_TRUE(model->hasContent());
  EXPECT_FALSE(model->isMissing());
}

TEST_F(ReviewLoading, TellsWhySoundCannotBePlayed) {
  storeTranscript();
  {
    // No manifest: the store fails after a ready preparation, which is not retried.
    auto model = makeModel();
    open(*model);
    EXPECT_EQ(model->audio(), Audio::unavailable);
    EXPECT_EQ(model->sound(), SoundForPlayback::ready);
    model->retryAudio();
    processEventsFor(20);
    EXPECT_EQ(preparations, 1);
    EXPECT_FALSE(model->canExportRecording());
  }
  storeSound();
  {
    answer = SoundForPlayback::notInICloud;
    auto model = makeModel();
    open(*model);
    EXPECT_EQ(model->audio(), Audio::unavailable);
    EXPECT_EQ(model->sound(), SoundForPlayback::notInICloud);
    answer = SoundForPlayback::ready;
    bool done = false;
    model->retryAudio([&] { done = true; });
    EXPECT_EQ(model->audio(), Audio::loading);
    ASSERT_TRUE(processEventsUntil([&] { return done; }));
    EXPECT_EQ(model->audio(), Audio::ready);
    EXPECT_EQ(preparations, 3);
  }
  {
    records->destroyAudio(sessionID, clock.currentDate());
    auto model = makeModel();
    open(*model);
    EXPECT_EQ(model->audio(), Audio::destroyed);
    EXPECT_EQ(preparations, 3);  // not asked
  }
}

TEST_F(ReviewLoading, AModelClosedWhileTheSoundIsPreparedMakesNoPlayer) {
  storeTranscript();
  storeSound();
  holdsPreparation = true;
  auto model = makeModel();
  bool opened = false;
  model->open([&] { opened = true; });
  ASSERT_TRUE(processEventsUntil([&] { return static_cast<bool>(heldPreparation); }));
  model->close(false);
  heldPreparation(SoundForPlayback::ready);
  ASSERT_TRUE(processEventsUntil([&] { return opened; }));
  EXPECT_EQ(model->audio(), Audio::unavailable);
  EXPECT_EQ(qobject_cast<AudioPlayback*>(model->playbackObject()), nullptr);
}

TEST_F(ReviewLoading, ExportsTextAndSoundAndAuditsOnlyWhatWasShared) {
  storeTranscript();
  storeSound();
  auto model = makeModel();
  bool answered = false;
  std::optional<std::filesystem::path> written = std::filesystem::path("untouched");
  model->exportRecording({}, [&](auto file) { written = file, answered = true; });  // before the sound is open
  EXPECT_TRUE(answered);
  EXPECT_EQ(written, std::nullopt);

  open(*model);
  const auto text = model->exportText("en_US").value();
  EXPECT_EQ(text.substr(0, text.find('\n')), "Ms Example · Intake · May 9, 2026");

  answered = false;
  double last = 0;
  model->exportRecording([&](double f) { last = f; }, [&](auto file) { written = file, answered = true; });
  ASSERT_TRUE(processEventsUntil([&] { return answered; }));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->filename(), "Tolva 2026-05-09 06-13.m4a");
  EXPECT_TRUE(written->string().starts_with(paths.scratch().string()));
  EXPECT_TRUE(std::filesystem::exists(*written));
  EXPECT_EQ(last, 1.0);

  model->logExport("Mail", false);
  model->logExport(std::nullopt, true);
  calls.waitForWorkers();
  std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> exported;
  for (const auto& entry : records->auditEntries(Records::AuditScope::session(sessionID)))
    if (entry.kind == Records::AuditKind::exported) exported.emplace_back(entry.details.recipient, entry.details.note);
  // The two entries are written by workers side by side, in either order.
  std::sort(exported.begin(), exported.end());
  EXPECT_EQ(exported, (decltype(exported){{std::nullopt, "recording"}, {"Mail", "plain text"}}));

  // The exported copy is plain sound: it goes with the review, even when the
  // working copy stays for a job.
  model->close(true);
  calls.waitForWorkers();
  EXPECT_FALSE(std::filesystem::exists(*written));
  EXPECT_TRUE(std::filesystem::exists(written->parent_path().parent_path()));
}

TEST_F(ReviewLoading, PlaysAtMostSixSecondsOfASpeakersLongestSegment) {
  storeTranscript();
  storeSound();
  auto model = makeModel();
  open(*model);
  auto& playback = model->playback();
  const struct {
    std::int64_t speaker;
    double from, to;
  } cases[] = {{1, 2.5, 8.5}, {0, 0, 2.5}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.speaker);
    model->playSample(SpeakerID{test.speaker});
    EXPECT_TRUE(playback.isPlaying());
    EXPECT_DOUBLE_EQ(playback.currentTime(), test.from);
    // The device asks for 0.05 s at a time; the clock looks in between.
    ASSERT_TRUE(processEventsUntil([&] {
      output.pull(2400);
      processEventsFor(12);
      return !playback.isPlaying();
    }));
    EXPECT_GE(playback.currentTime(), test.to);
    EXPECT_LT(playback.currentTime(), test.to + 0.1);
  }
  model->playSample(SpeakerID{7});  // no segments
  EXPECT_FALSE(playback.isPlaying());
}

}  // namespace
}  // namespace tolva::SessionReview

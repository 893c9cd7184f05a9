#include "TouchCorrection/Samples/ReviewSamples.hpp"
#include "TouchCorrection/Samples/SampleRecording.hpp"
#include "TouchCorrection/Samples/SampleReviewStore.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace tolva;
using namespace tolva::TouchCorrection;
using Edit = ReviewUI::SegmentEdit;
using TolvaCore::SpeakerID;

namespace {

std::vector<TolvaCore::Uuid> ids(const TolvaCore::MachineTranscript& machine) {
  std::vector<TolvaCore::Uuid> all;
  for (const auto& item : machine.items) {
    if (const auto* segment = std::get_if<TolvaCore::TranscriptSegment>(&item.value)) all.push_back(segment->id);
    if (const auto* marker = std::get_if<TolvaCore::Marker>(&item.value)) all.push_back(marker->id);
  }
  return all;
}

}  // namespace

TEST(ReviewSamplesTest, WordsSpreadEvenlyWithTheFirstUnsurePhraseMatchedWithoutPunctuation) {
  const auto words = ReviewSamples::words("a b c d e f g h i j k l m n o p.", "o p", 731, 8);
  ASSERT_EQ(words.size(), 16u);
  EXPECT_EQ(words[0].range, TolvaCore::SampleRange(35'088'000, 35'112'000));
  EXPECT_EQ(words[15].range, TolvaCore::SampleRange(35'448'000, 35'472'000));
  EXPECT_EQ(words[0].text, "a");
  EXPECT_EQ(words[15].text, " p.");
  EXPECT_EQ(words[13].probability, ReviewSamples::ordinaryProbability);
  EXPECT_EQ(words[14].probability, ReviewSamples::unsureProbability);
  EXPECT_EQ(words[15].probability, ReviewSamples::unsureProbability);

  const auto twice = ReviewSamples::words("we met, we met again", "we met", 0, 5);
  EXPECT_EQ(twice[1].probability, ReviewSamples::unsureProbability);
  EXPECT_EQ(twice[3].probability, ReviewSamples::ordinaryProbability);
  for (const auto& word : ReviewSamples::words("we met again", "met,", 0, 3))
    EXPECT_EQ(word.probability, ReviewSamples::ordinaryProbability);
  EXPECT_TRUE(ReviewSamples::words("   ", std::nullopt, 0, 3).empty());
}

TEST(SampleRecordingTest, TherapySessionTicksIdsAndUnsureWords) {
  const auto& machine = SampleRecording::therapySession().machine;
  ASSERT_EQ(machine.items.size(), 15u);
  const auto& overlapped = std::get<TolvaCore::TranscriptSegment>(machine.items[4].value);
  EXPECT_EQ(overlapped.range, TolvaCore::SampleRange(35'856'000, 36'288'000));
  const auto& pause = std::get<TolvaCore::SkippedSilence>(machine.items[5].value);
  EXPECT_EQ(pause, (TolvaCore::SkippedSilence{36'336'000, 38'352'000}));
  EXPECT_EQ(std::get<TolvaCore::Marker>(machine.items[2].value).tick, 35'664'000);
  // Ids count every line, so the two pauses use up indexes 5 and 13.
  const auto all = ids(machine);
  ASSERT_EQ(all.size(), 13u);
  EXPECT_EQ(all.front().text(), "0D1CE000-0000-4000-8001-000000000000");
  EXPECT_EQ(all[5].text(), "0D1CE000-0000-4000-8001-000000000006");
  EXPECT_EQ(all.back().text(), "0D1CE000-0000-4000-8001-00000000000E");

  std::vector<std::string> unsure;
  for (const auto& segment : SampleRecording::therapySession().transcript({}).segments())
    for (const auto& text : segment.uncertainTexts()) unsure.push_back(text);
  EXPECT_EQ(unsure, (std::vector<std::string>{"אמא שלי", "כל הצוות"}));
}

TEST(SampleRecordingTest, MeetingsShareTimingAndTheLikelyDuplicate) {
  const auto hebrew = SampleRecording::teamMeeting().machine.segments();
  const auto english = SampleRecording::teamMeetingEnglish().machine.segments();
  ASSERT_EQ(hebrew.size(), 8u);
  ASSERT_EQ(english.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_NE(hebrew[i].id, english[i].id);
    EXPECT_EQ(hebrew[i].range, english[i].range);
    EXPECT_EQ(hebrew[i].speaker, english[i].speaker);
    EXPECT_EQ(hebrew[i].flags, english[i].flags);
  }
  const auto voices = SampleRecording::teamMeetingEnglish().voices({});
  ASSERT_EQ(voices.size(), 6u);
  for (const auto& voice : voices)
    EXPECT_EQ(voice.probablySameAs, voice.speaker.id == SpeakerID{5} ? std::optional(SpeakerID{1}) : std::nullopt);
  EXPECT_DOUBLE_EQ(voices[0].speakingSeconds, 2900 * 0.31);

  const auto lecture = SampleRecording::seminarLecture().transcript({});
  std::vector<std::optional<std::string>> chapters;
  for (const auto& chapter : lecture.chapters()) chapters.push_back(chapter.title);
  EXPECT_EQ(chapters.size(), 4u);
  EXPECT_EQ(chapters[1], "שתיקה כהתערבות");
  for (const auto& voice : SampleRecording::seminarLecture().voices({})) EXPECT_EQ(voice.probablySameAs, std::nullopt);
}

TEST(SampleReviewStoreTest, EditsInTwoCallsEqualOneCallAndEqualEditsAreSilent) {
  SampleReviewStore one(SampleRecording::teamMeetingEnglish());
  SampleReviewStore two(SampleRecording::teamMeetingEnglish());
  int changes = 0;
  QObject::connect(&two, &SampleReviewStore::editsChanged, [&] { ++changes; });
  const auto first = one.transcript().segments()[1];
  const auto second = TolvaCore::Uuid::random();
  const std::vector<Edit> split{{Edit::Split{first.id, 4, second}}};
  const std::vector<Edit> text{{Edit::SetText{second, "we have"}}};
  one.apply({split[0], text[0]});
  two.apply(split);
  two.apply(text);
  EXPECT_EQ(one.transcript(), two.transcript());
  EXPECT_EQ(two.transcript().segment(second)->text, "we have");
  EXPECT_EQ(changes, 2);
  two.setEdits(two.edits());
  EXPECT_EQ(changes, 2);
  two.apply({});
  EXPECT_EQ(changes, 3);
}

TEST(SampleReviewStoreTest, JoinsMoveSharesAndUndoTakesBackOnlyTheUndoneShare) {
  SampleReviewStore store(SampleRecording::teamMeetingEnglish());
  const auto share = [&](std::int64_t id) { return store.recording().speakingShares.at(SpeakerID{id}); };
  store.joinSpeakers(SpeakerID{5}, SpeakerID{5});
  store.joinSpeakers(SpeakerID{5}, SpeakerID{4});  // A into B
  store.joinSpeakers(SpeakerID{4}, SpeakerID{5});  // would close a loop
  EXPECT_EQ(store.edits().mergedSpeakers, (std::map<SpeakerID, SpeakerID>{{SpeakerID{5}, SpeakerID{4}}}));
  EXPECT_DOUBLE_EQ(share(4), 0.13);
  EXPECT_FALSE(store.recording().probableDuplicates.contains(SpeakerID{5}));
  store.joinSpeakers(SpeakerID{4}, SpeakerID{3});  // B into C
  EXPECT_DOUBLE_EQ(share(3), 0.27);
  store.undoJoin(SpeakerID{5});
  EXPECT_DOUBLE_EQ(share(4), 0.09);
  EXPECT_DOUBLE_EQ(share(3), 0.27);
  store.undoJoin(SpeakerID{2});  // never joined
  EXPECT_DOUBLE_EQ(share(2), 0.18);
  EXPECT_FALSE(store.recording().probableDuplicates.contains(SpeakerID{5}));
}

TEST(SampleReviewStoreTest, RenamesSwapsApprovalAndActionsOutliveTheStoreHarmlessly) {
  auto store = std::make_unique<SampleReviewStore>(SampleRecording::therapySession());
  store->renameSpeaker(SpeakerID{0}, "");
  EXPECT_EQ(store->recording().speakers.at(SpeakerID{0}).name, std::nullopt);
  store->renameSpeaker(SpeakerID{7}, "Guest");
  EXPECT_EQ(store->recording().speakers.at(SpeakerID{7}),
            (ReviewUI::SpeakerInfo{"Guest", TolvaCore::SpeakerRole::participant}));
  store->swapSpeakers(SpeakerID{1}, SpeakerID{9});
  EXPECT_FALSE(store->recording().speakers.contains(SpeakerID{1}));
  EXPECT_EQ(store->recording().speakers.at(SpeakerID{9}).name, "מטופלת");
  store->approve();
  const auto first = store->edits().approvedAt;
  store->approve();
  EXPECT_GE(store->edits().approvedAt, first);

  // A released store's actions do nothing (and touch no freed store).
  int names = 0;
  auto actions = store->actions([&] { ++names; }, {}, {});
  auto speakers = store->speakersActions({});
  store.reset();
  actions.onEdit({});
  actions.onApprove();
  speakers.onJoinSpeakers(SpeakerID{0}, SpeakerID{1});
  speakers.onUndoJoin(SpeakerID{0});
  speakers.onRenameSpeaker(SpeakerID{0}, "x");
  // The caller's own closures are handed on unchanged.
  actions.onNameSpeakers();
  EXPECT_EQ(names, 1);
}

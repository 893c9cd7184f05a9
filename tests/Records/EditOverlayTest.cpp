#include "EditsFixture.hpp"

#include <functional>

namespace tolva::Records::Testing {
namespace {

using A = EditAction;

// A segment as the tests compare it.
struct Seen {
  Uuid id;
  std::string text;
  std::optional<SpeakerID> speaker;
  SampleRange range;
  bool textEdited = false;
  bool verified = false;
  bool operator==(const Seen&) const = default;
};

std::vector<Seen> seen(const ReviewedTranscript& reviewed) {
  std::vector<Seen> list;
  for (const auto& s : reviewed.segments())
    list.push_back({s.id, s.text, s.speaker, s.range, s.isTextEdited, s.isVerified});
  return list;
}

void PrintTo(const Seen& s, std::ostream* out) {
  *out << s.id.text().substr(0, 4) << " '" << s.text << "' " << (s.speaker ? s.speaker->rawValue : -1) << " ["
       << s.range.start << "," << s.range.end << ") " << s.textEdited << s.verified;
}

class EditOverlayTest : public ::testing::Test {
 protected:
  SmallTranscript t;
  Uuid n = Uuid::random();
  Seen a{t.a, "Hello world", SpeakerID{1}, {0, 100}};
  Seen b{t.b, "How are you", SpeakerID{2}, {200, 500}};
  Seen c{t.c, "Fine", SpeakerID{1}, {500, 600}};
};

TEST_F(EditOverlayTest, AnEmptyLogGivesTheMachineTranscript) {
  const auto reviewed = EditOverlay::apply(t.machine, {});
  EXPECT_EQ(seen(reviewed), (std::vector{a, b, c}));
  ASSERT_EQ(reviewed.items.size(), 4u);
  EXPECT_EQ(reviewed.items[1], (ReviewedItem{TolvaCore::SkippedSilence{100, 200}}));
  EXPECT_EQ(reviewed.language, t.machine.language);
  EXPECT_TRUE(reviewed.segments()[1].needsReview());
  EXPECT_TRUE(reviewed.appliedEditIDs.empty() && reviewed.unappliedEditIDs.empty() && reviewed.revertedEditIDs.empty());
}

struct ActionCase {
  std::string name;
  std::function<std::vector<TranscriptEdit>()> log;
  std::function<std::vector<Seen>(Seen a, Seen b, Seen c, Uuid n)> expected;
  std::vector<std::size_t> unapplied;  // positions in the log
  std::vector<std::size_t> reverted;
};

TEST_F(EditOverlayTest, EveryActionAppliesOrLeavesTheItemsAsTheyWere) {
  const std::vector<ActionCase> cases = {
      {"set text", [&] { return std::vector{editAt(1, A::SetText{t.a, "Hi"})}; },
       [](Seen a, Seen b, Seen c, Uuid) { a.text = "Hi"; a.textEdited = true; return std::vector{a, b, c}; }, {}, {}},
      {"set text of an unknown id", [&] { return std::vector{editAt(1, A::SetText{Uuid::random(), "Hi"})}; },
       [](Seen a, Seen b, Seen c, Uuid) { return std::vector{a, b, c}; }, {0}, {}},
      {"set text found by its anchor", [&] {
         return std::vector{editAt(1, A::SetText{Uuid::random(), "Hi"}, SampleRange(200, 500))}; },
       [](Seen a, Seen b, Seen c, Uuid) { b.text = "Hi"; b.textEdited = true; return std::vector{a, b, c}; }, {}, {}},
      {"clear a speaker", [&] { return std::vector{editAt(1, A::SetSpeaker{t.b, std::nullopt})}; },
       [](Seen a, Seen b, Seen c, Uuid) { b.speaker.reset(); return std::vector{a, b, c}; }, {}, {}},
      {"verify", [&] { return std::vector{editAt(1, A::SetVerified{t.c, true})}; },
       [](Seen a, Seen b, Seen c, Uuid) { c.verified = true; return std::vector{a, b, c}; }, {}, {}},
      {"split", [&] { return std::vector{editAt(1, A::Split{t.b, 1, n, std::nullopt, "second"})}; },
       [](Seen a, Seen b, Seen c, Uuid n) {
         Seen second{n, "second", b.speaker, {300, 500}, true, false};
         b.text = "How";
         b.range = {200, 300};
         return std::vector{a, b, second, c};
       }, {}, {}},
      {"split at 0", [&] { return std::vector{editAt(1, A::Split{t.b, 0, n, {}, {}})}; },
       [](Seen a, Seen b, Seen c, Uuid) { return std::vector{a, b, c}; }, {0}, {}},
      {"split at the word count", [&] { return std::vector{editAt(1, A::Split{t.b, 3, n, {}, {}})}; },
       [](Seen a, Seen b, Seen c, Uuid) { return std::vector{a, b, c}; }, {0}, {}},
      {"split to its own id", [&] { return std::vector{editAt(1, A::Split{t.b, 1, t.b, {}, {}})}; },
       [](Seen a, Seen b, Seen c, Uuid) { return std::vector{a, b, c}; }, {0}, {}},
      {"split after a text edit recomputes both texts",
       [&] { return std::vector{editAt(1, A::SetText{t.b, "x"}), editAt(2, A::Split{t.b, 2, n, {}, {}})}; },
       [](Seen a, Seen b, Seen c, Uuid n) {
         Seen second{n, "you", b.speaker, {400, 500}};
         b.text = "How are";
         b.range = {200, 400};
         return std::vector{a, b, second, c};
       }, {}, {}},
      {"merge across a pause", [&] { return std::vector{editAt(1, A::Merge{t.a, t.b})}; },
       [](Seen a, Seen, Seen c, Uuid) { a.text = "Hello world How are you"; a.range = {0, 500}; return std::vector{a, c}; },
       {}, {}},
      {"merge reversed", [&] { return std::vector{editAt(1, A::Merge{t.b, t.a})}; },
       [](Seen a, Seen b, Seen c, Uuid) { return std::vector{a, b, c}; }, {0}, {}},
      {"merge over a segment between", [&] { return std::vector{editAt(1, A::Merge{t.a, t.c})}; },
       [](Seen a, Seen b, Seen c, Uuid) { return std::vector{a, b, c}; }, {0}, {}},
      {"merge with an emptied text",
       [&] { return std::vector{editAt(1, A::SetText{t.c, ""}), editAt(2, A::Merge{t.b, t.c})}; },
       [](Seen a, Seen b, Seen, Uuid) { b.textEdited = true; b.range = {200, 600}; return std::vector{a, b}; }, {}, {}},
      {"merge of verified and unverified",
       [&] { return std::vector{editAt(1, A::SetVerified{t.b, true}), editAt(2, A::Merge{t.b, t.c})}; },
       [](Seen a, Seen b, Seen, Uuid) { b.text = "How are you Fine"; b.range = {200, 600}; return std::vector{a, b}; },
       {}, {}},
      {"join speakers", [&] { return std::vector{editAt(1, A::JoinSpeaker{SpeakerID{1}, SpeakerID{2}})}; },
       [](Seen a, Seen b, Seen c, Uuid) { a.speaker = c.speaker = SpeakerID{2}; return std::vector{a, b, c}; }, {}, {}},
      {"join a speaker into itself", [&] { return std::vector{editAt(1, A::JoinSpeaker{SpeakerID{1}, SpeakerID{1}})}; },
       [](Seen a, Seen b, Seen c, Uuid) { return std::vector{a, b, c}; }, {0}, {}},
      {"join a speaker nobody has", [&] { return std::vector{editAt(1, A::JoinSpeaker{SpeakerID{7}, SpeakerID{1}})}; },
       [](Seen a, Seen b, Seen c, Uuid) { return std::vector{a, b, c}; }, {}, {}},
      {"revert a split; a later text edit of its first half takes the whole",
       [&] {
         auto split = editAt(1, A::Split{t.b, 1, n, {}, {}});
         return std::vector{split, editAt(2, A::Revert{split.id}), editAt(3, A::SetText{t.b, "whole"})};
       },
       [](Seen a, Seen b, Seen c, Uuid) { b.text = "whole"; b.textEdited = true; return std::vector{a, b, c}; }, {}, {0}},
      {"revert of a revert, of a later edit, of an unknown one and twice",
       [&] {
         auto text = editAt(1, A::SetText{t.a, "Hi"});
         auto revert = editAt(2, A::Revert{text.id});
         auto later = editAt(6, A::SetText{t.c, "Later"});
         return std::vector{text, revert, editAt(3, A::Revert{revert.id}), editAt(4, A::Revert{later.id}),
                            editAt(5, A::Revert{Uuid::random()}), editAt(5, A::Revert{text.id}), later};
       },
       [](Seen a, Seen b, Seen c, Uuid) { c.text = "Later"; c.textEdited = true; return std::vector{a, b, c}; },
       {2, 3, 4, 5}, {0}},
      {"equal sequences keep their input order",
       [&] { return std::vector{editAt(1, A::SetText{t.a, "first"}), editAt(1, A::SetText{t.a, "second"})}; },
       [](Seen a, Seen b, Seen c, Uuid) { a.text = "second"; a.textEdited = true; return std::vector{a, b, c}; }, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto log = c.log();
    const auto reviewed = EditOverlay::apply(t.machine, log);
    EXPECT_EQ(seen(reviewed), c.expected(a, b, this->c, n));
    std::vector<Uuid> unapplied, reverted, applied;
    for (std::size_t i = 0; i < log.size(); ++i) {
      const bool isUnapplied = std::find(c.unapplied.begin(), c.unapplied.end(), i) != c.unapplied.end();
      const bool isReverted = std::find(c.reverted.begin(), c.reverted.end(), i) != c.reverted.end();
      (isUnapplied ? unapplied : isReverted ? reverted : applied).push_back(log[i].id);
    }
    const auto sorted = [](std::vector<Uuid> v) { std::sort(v.begin(), v.end()); return v; };
    EXPECT_EQ(sorted(reviewed.unappliedEditIDs), sorted(unapplied));
    EXPECT_EQ(sorted(reviewed.revertedEditIDs), sorted(reverted));
    EXPECT_EQ(sorted(reviewed.appliedEditIDs), sorted(applied));
  }
}

TEST_F(EditOverlayTest, ASplitCutsAtTheWordClampedIntoTheSegment) {
  auto machine = t.machine;
  auto& segment = std::get<TolvaCore::TranscriptSegment>(machine.items[2].value);
  segment.words[1].range = SampleRange(100, 150);  // starts before the segment
  segment.words[2].range = SampleRange(900, 950);  // starts after it
  for (const auto& [k, cut] : {std::pair{1, 200}, std::pair{2, 500}}) {
    const auto reviewed = EditOverlay::apply(machine, {editAt(1, A::Split{t.b, k, n, {}, {}})});
    const auto segments = reviewed.segments();
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[1].range, SampleRange::unchecked(200, cut));
    EXPECT_EQ(segments[1].words.size(), static_cast<std::size_t>(k));
    EXPECT_EQ(segments[2].range, SampleRange::unchecked(cut, 500));
  }
}

TEST_F(EditOverlayTest, AMergeKeepsThePauseAfterItAndRecordsWhereItCameFrom) {
  const auto setSpeaker = editAt(1, A::SetSpeaker{t.b, SpeakerID{3}});
  const auto merge = editAt(2, A::Merge{t.a, t.b});
  const auto reviewed = EditOverlay::apply(t.machine, {merge, setSpeaker});
  ASSERT_EQ(reviewed.items.size(), 3u);
  EXPECT_NE(std::get_if<TolvaCore::SkippedSilence>(&reviewed.items[1].value), nullptr);
  const auto& merged = *reviewed.items[0].segment();
  EXPECT_EQ(merged.speaker, SpeakerID{1});
  EXPECT_TRUE(merged.isSpeakerEdited);
  EXPECT_EQ(merged.flags, (std::set{TolvaCore::SegmentFlag::lowConfidence}));
  EXPECT_EQ(merged.machineSegmentIDs, (std::vector{t.a, t.b}));
  EXPECT_EQ(merged.editIDs, (std::vector{setSpeaker.id, merge.id}));
}

TEST_F(EditOverlayTest, AnchorsAreTheRangeBeforeTheEdit) {
  const auto split = editAt(1, A::Split{t.b, 1, n, {}, {}});
  EXPECT_EQ(EditOverlay::anchor({A::SetText{t.b, "x"}}, {split}, t.machine), SampleRange(200, 300));
  EXPECT_EQ(EditOverlay::anchor({A::Merge{t.c, t.a}}, {}, t.machine), SampleRange(500, 600));
  EXPECT_EQ(EditOverlay::anchor({A::SetText{Uuid::random(), "x"}}, {}, t.machine), std::nullopt);
  EXPECT_EQ(EditOverlay::anchor({A::JoinSpeaker{SpeakerID{1}, SpeakerID{2}}}, {}, {}), std::nullopt);
  EXPECT_EQ(EditOverlay::anchor({A::Revert{split.id}}, {split}, {}), std::nullopt);
}

TEST_F(EditOverlayTest, EditedMachineSegmentsCountTextEditsOnly) {
  const auto log = std::vector{editAt(1, A::SetSpeaker{t.a, SpeakerID{2}}), editAt(2, A::Merge{t.b, t.c}),
                               editAt(3, A::SetText{Uuid::random(), "lost"})};
  EXPECT_EQ(EditOverlay::editedMachineSegmentIDs(log, t.machine), (std::set{t.b, t.c}));
}

}  // namespace
}  // namespace tolva::Records::Testing

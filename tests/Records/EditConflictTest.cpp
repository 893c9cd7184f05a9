#include "EditsFixture.hpp"
#include "TwoDevicesFixture.hpp"

#include <cstdio>
#include <cstdlib>

namespace tolva::Records::Testing {
namespace {

class EditConflictTest : public TwoDevicesTest {
 protected:
  SmallTranscript transcript;
  Session session;

  void SetUp() override {
    TwoDevicesTest::SetUp();
    const auto folder = a.makeFolder();
    session = a.makeSession(folder.id);
    a.store->saveMachineTranscript(transcript.machine, session.id);
    carry(a, b);
  }

  TranscriptEdit setText(Device& device, const Uuid& segment, std::string text, double at) {
    return device.store->appendEdit({EditAction::SetText{segment, std::move(text)}}, session.id, clockAt(at));
  }
};

TEST_F(EditConflictTest, EditsMadeWithoutSeeingEachOtherConflict) {
  const auto fromA = setText(a, transcript.a, "A's text", 50);
  const auto fromB = setText(b, transcript.a, "B's text", 60);
  carry(a, b);
  const auto conflicts = b.store->editConflicts(session.id);
  ASSERT_EQ(conflicts.size(), 1u);
  EXPECT_EQ(conflicts[0], (EditConflict{transcript.a, fromB.id, {fromA.id}, {b.id(), a.id()}}));
  // The edit that is shown is the later one, on both devices alike.
  carry(b, a);
  EXPECT_EQ(a.store->editConflicts(session.id), conflicts);
}

TEST_F(EditConflictTest, SeenEditsAndOneDevicesEditsDoNotConflict) {
  setText(a, transcript.b, "first", 50);
  carry(a, b);
  setText(b, transcript.b, "answered", 60);  // made after seeing a's
  setText(b, transcript.c, "one", 70);
  setText(b, transcript.c, "two", 80);  // same device
  EXPECT_TRUE(b.store->editConflicts(session.id).empty());
}

// The seen times are kept to 15 significant digits; the clock's times need more.
TEST_F(EditConflictTest, AnEditMadeAfterReceivingAnotherConflictsOnNeitherDevice) {
  const auto fromA = setText(a, transcript.a, "A's text", 50);
  char shortened[32];
  std::snprintf(shortened, sizeof shortened, "%.15g", fromA.date.secondsSinceReferenceDate);
  ASSERT_NE(std::strtod(shortened, nullptr), fromA.date.secondsSinceReferenceDate);
  carry(a, b);
  setText(b, transcript.a, "B's answer", 60);
  carry(b, a);
  EXPECT_TRUE(b.store->editConflicts(session.id).empty());
  EXPECT_TRUE(a.store->editConflicts(session.id).empty());
}

TEST_F(EditConflictTest, ARevertedCoveredEditIsNotReported) {
  const auto fromA = setText(a, transcript.a, "A's text", 50);
  a.store->appendEdit({EditAction::Revert{fromA.id}}, session.id, clockAt(55));
  setText(b, transcript.a, "B's text", 60);
  carry(a, b);
  EXPECT_TRUE(b.store->editConflicts(session.id).empty());
}

TEST_F(EditConflictTest, NoTranscriptNoConflictsAndAMissingSessionFails) {
  const auto folder = b.makeFolder();
  const auto bare = b.makeSession(folder.id);
  EXPECT_TRUE(b.store->editConflicts(bare.id).empty());
  const auto missing = Uuid::random();
  EXPECT_TRUE(throwsError([&] { b.store->editConflicts(missing); }, RecordsError::sessionNotFound(missing)));
}

TEST_F(EditConflictTest, ReviewNotesAreKeptOnlyWhileSyncIsOn) {
  b.store->saveReviewNotes(bytesOf("{}"));
  EXPECT_EQ(b.store->reviewNotes(), bytesOf("{}"));
  b.store->saveReviewNotes(std::nullopt);
  EXPECT_FALSE(b.store->reviewNotes());
  b.store->resetSync();
  b.store->saveReviewNotes(bytesOf("{}"));
  EXPECT_FALSE(b.store->reviewNotes());
}

}  // namespace
}  // namespace tolva::Records::Testing

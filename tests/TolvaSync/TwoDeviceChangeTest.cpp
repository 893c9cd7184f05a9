#include "SyncPeer.hpp"

#include "TolvaSync/SyncTrace.hpp"

namespace tolva::TolvaSync::Testing {
namespace {

using Records::EditAction;

class TwoDeviceChangeTest : public ::testing::Test {
 protected:
  std::shared_ptr<InMemoryCloud> cloud = std::make_shared<InMemoryCloud>();
  SyncPeer a{cloud};
  SyncPeer b{cloud, a.sharingKeys()};
  Records::Testing::SmallTranscript transcript;
  Uuid session;

  void SetUp() override {
    a.store->updateThisDevice("Desk", "Mac", Records::SyncDeviceTier::transcribes, a.later(1));
    b.store->updateThisDevice("Lap", "Mac", Records::SyncDeviceTier::transcribes, b.later(1));
    const auto folder = a.makeFolder();
    session = a.makeSession(folder.id).id;
    a.store->saveMachineTranscript(transcript.machine, session);
    a.engine->turnOn();
    b.engine->turnOn();
    exchange();
  }
  void exchange() {
    for (int round = 0; round < 3; ++round) {
      a.engine->sync();
      b.engine->sync();
    }
  }
  // Both devices correct the first segment without seeing each other.
  void correctApart(const std::string& here, const std::string& there) {
    a.store->appendEdit({EditAction::SetText{transcript.a, here}}, session, a.later(1.0000001));
    b.store->appendEdit({EditAction::SetText{transcript.a, there}}, session, b.later(2.0000001));
    exchange();
  }
};

TEST_F(TwoDeviceChangeTest, ACorrectionMadeOnBothDevicesIsListedUntilReviewed) {
  auto updates = a.engine->twoDeviceChangeUpdates();
  EXPECT_EQ(updates.tryNext(), std::vector<TwoDeviceChange>{});
  correctApart("Hello from the desk", "Hello from the lap");

  const auto listed = a.engine->twoDeviceChanges();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].recordingID, session);
  EXPECT_EQ(listed[0].places, 1);
  ASSERT_TRUE(listed[0].otherDevice);
  EXPECT_EQ(listed[0].otherDevice->name, "Lap");
  EXPECT_EQ(updates.tryNext(), listed);
  // Recomputing the same list wakes nobody.
  EXPECT_EQ(a.engine->changedOnTwoDevices(), listed);
  EXPECT_FALSE(updates.tryNext());

  a.engine->markReviewed(session);
  EXPECT_TRUE(a.engine->twoDeviceChanges().empty());
  a.engine->markReviewed(session);  // harmless twice
  // The review survives a new run of the engine.
  a.restart();
  a.engine->start();
  EXPECT_TRUE(a.engine->changedOnTwoDevices().empty());

  // A newer correction on both sides is a new conflict and shows again.
  correctApart("Hello again", "Hi again");
  ASSERT_EQ(a.engine->twoDeviceChanges().size(), 1u);
  EXPECT_EQ(a.engine->twoDeviceChanges()[0].places, 1);

  // Turning off empties the list; reviewing then changes nothing.
  a.engine->turnOff(false);
  EXPECT_TRUE(a.engine->twoDeviceChanges().empty());
  a.engine->markReviewed(session);
  EXPECT_TRUE(a.engine->changedOnTwoDevices().empty());
}

TEST(ReviewNotesTest, StoredNotesReadBackAndOthersDoNot) {
  const ReviewNotes notes{{{Uuid::random(), {Uuid::random(), Uuid::random()}}}, {{Uuid::random(), {Uuid::random()}}}};
  EXPECT_EQ(ReviewNotes::decode(notes.encoded()), notes);
  for (const std::string junk : {"", "[]", R"({"open":{}})", R"({"open":{"x":[]},"reviewed":{}})"})
    EXPECT_FALSE(ReviewNotes::decode(Records::Bytes(junk.begin(), junk.end()))) << junk;
}

TEST(SyncTraceTest, AnErrorIsDescribedInOneLine) {
  struct Case {
    SyncTrace::ErrorDescription error;
    std::string line;
  };
  const Case cases[] = {
      {{"CKErrorDomain", 4, {}, std::nullopt}, "CKErrorDomain 4"},
      {{"CKErrorDomain", 2, {14, 11, 14, 26}, std::nullopt}, "CKErrorDomain 2 partial [11, 14, 26]"},
      {{"CKErrorDomain", 7, {}, 2.9}, "CKErrorDomain 7 retryAfter 2"},
      {{"CKErrorDomain", 7, {}, std::numeric_limits<double>::infinity()}, "CKErrorDomain 7"},
  };
  for (const auto& c : cases) EXPECT_EQ(SyncTrace::describe(c.error), c.line);
}

TEST(SyncTraceTest, WithoutASinkNoLineIsComposed) {
  bool composed = false;
  SyncTrace::write([&] {
    composed = true;
    return std::string("line");
  });
  EXPECT_FALSE(composed);
}

}  // namespace
}  // namespace tolva::TolvaSync::Testing

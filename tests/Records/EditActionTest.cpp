#include "EditsFixture.hpp"

namespace tolva::Records::Testing {
namespace {

using A = EditAction;

const Uuid s = *Uuid::parse("00000000-0000-0000-0000-0000000000AA");
const Uuid n = *Uuid::parse("00000000-0000-0000-0000-0000000000BB");

TEST(EditActionTest, EachCaseHasItsStoredForm) {
  const std::pair<EditAction, const char*> cases[] = {
      {{A::SetText{s, "Hi"}}, R"({"setText":{"segment":"00000000-0000-0000-0000-0000000000AA","text":"Hi"}})"},
      {{A::SetSpeaker{s, std::nullopt}}, R"({"setSpeaker":{"segment":"00000000-0000-0000-0000-0000000000AA"}})"},
      {{A::SetSpeaker{s, SpeakerID{3}}},
       R"({"setSpeaker":{"segment":"00000000-0000-0000-0000-0000000000AA","speaker":3}})"},
      {{A::Split{s, 2, n, std::nullopt, std::nullopt}},
       R"({"split":{"atWordIndex":2,"newSegmentID":"00000000-0000-0000-0000-0000000000BB","segment":"00000000-0000-0000-0000-0000000000AA"}})"},
      {{A::Split{s, 1, n, "a", "b"}},
       R"({"split":{"atWordIndex":1,"firstText":"a","newSegmentID":"00000000-0000-0000-0000-0000000000BB","secondText":"b","segment":"00000000-0000-0000-0000-0000000000AA"}})"},
      {{A::Merge{s, n}},
       R"({"merge":{"first":"00000000-0000-0000-0000-0000000000AA","second":"00000000-0000-0000-0000-0000000000BB"}})"},
      {{A::SetVerified{s, true}}, R"({"setVerified":{"isVerified":true,"segment":"00000000-0000-0000-0000-0000000000AA"}})"},
      {{A::JoinSpeaker{SpeakerID{2}, SpeakerID{1}}}, R"({"joinSpeaker":{"_0":2,"into":1}})"},
      {{A::Revert{n}}, R"({"revert":{"edit":"00000000-0000-0000-0000-0000000000BB"}})"},
  };
  for (const auto& [action, json] : cases) {
    SCOPED_TRACE(json);
    EXPECT_EQ(TolvaCore::dumpCompact(TolvaCore::encode(action)), json);
    EXPECT_EQ(TolvaCore::decode<EditAction>(TolvaCore::parseJson(json)), action);
  }
}

TEST(EditActionTest, ReadingTakesExactlyOneCaseAndReadsNullsAsAbsent) {
  const auto read = [](const char* json) { return TolvaCore::decode<EditAction>(TolvaCore::parseJson(json)); };
  EXPECT_EQ(read(R"({"note":1,"setText":{"segment":"00000000-0000-0000-0000-0000000000AA","text":"x","z":0}})"),
            (EditAction{A::SetText{s, "x"}}));
  EXPECT_EQ(read(R"({"split":{"segment":"00000000-0000-0000-0000-0000000000AA","atWordIndex":1,)"
                 R"("newSegmentID":"00000000-0000-0000-0000-0000000000BB","firstText":null}})"),
            (EditAction{A::Split{s, 1, n, std::nullopt, std::nullopt}}));
  for (const char* bad : {R"({})", R"({"setText":{"segment":"00000000-0000-0000-0000-0000000000AA","text":"x"},"merge":{}})"}) {
    try {
      read(bad);
      ADD_FAILURE() << bad;
    } catch (const TolvaCore::DecodingError& error) {
      EXPECT_EQ(std::string(error.what()), TolvaCore::invalidNumberOfKeys);
    }
  }
  EXPECT_THROW(read(R"({"split":{"segment":"00000000-0000-0000-0000-0000000000AA","atWordIndex":"1",)"
                    R"("newSegmentID":"00000000-0000-0000-0000-0000000000BB"}})"),
               TolvaCore::DecodingError);
  EXPECT_THROW(read(R"({"merge":{"first":"00000000-0000-0000-0000-0000000000AA"}})"), TolvaCore::DecodingError);
}

TEST(EditActionTest, AnEditRoundTripsAndLeavesOutAMissingAnchor) {
  const TranscriptEdit edit{n, 4, TolvaCore::Date{12.5}, {A::SetVerified{s, false}}, std::nullopt};
  const auto json = TolvaCore::encode(edit);
  EXPECT_FALSE(json.contains("anchor"));
  EXPECT_EQ(TolvaCore::decode<TranscriptEdit>(json), edit);
  auto anchored = edit;
  anchored.anchor = SampleRange(3, 9);
  EXPECT_EQ(TolvaCore::encode(anchored).at("anchor"), (TolvaCore::Json{{"start", 3}, {"end", 9}}));
  EXPECT_EQ(TolvaCore::decode<TranscriptEdit>(TolvaCore::encode(anchored)), anchored);
  auto later = edit;
  later.date = TolvaCore::Date{12.6};
  EXPECT_NE(later, edit);
}

TEST(EditActionTest, TheTargetSegmentOfEachCase) {
  EXPECT_EQ((EditAction{A::Split{s, 1, n, {}, {}}}).segmentID(), s);
  EXPECT_EQ((EditAction{A::Merge{n, s}}).segmentID(), n);
  EXPECT_EQ((EditAction{A::JoinSpeaker{SpeakerID{1}, SpeakerID{2}}}).segmentID(), std::nullopt);
  EXPECT_EQ((EditAction{A::Revert{n}}).segmentID(), std::nullopt);
}

}  // namespace
}  // namespace tolva::Records::Testing

#include "TolvaCore/MachineTranscript.hpp"

#include <gtest/gtest.h>

using namespace tolva::TolvaCore;

namespace {

const Uuid segmentId = *Uuid::parse("11111111-2222-4333-8444-555555555555");
const Uuid markerId = *Uuid::parse("AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE");

RecognizedWord word(const std::string& text) { return {text, SampleRange(0, 10), 0.5f}; }

TranscriptSegment segmentOf(std::vector<RecognizedWord> words) {
  return {segmentId, std::nullopt, SampleRange(0, 100), std::move(words), {}, std::nullopt};
}

std::string decodingFailure(const Json& json) {
  try {
    MachineTranscript::fromJson(json);
  } catch (const DecodingError& error) {
    return error.what();
  }
  return "decoded";
}

MachineTranscript sample() {
  auto segment = segmentOf({word(" Hello"), word(" world")});
  segment.speaker = SpeakerID{1};
  segment.flags = {SegmentFlag::lowConfidence, SegmentFlag::forcedSeam};
  segment.track = RecordingTrackRole::microphone;
  segment.range = SampleRange(48000, 96000);
  return {{{SkippedSilence{0, 48000}},
           {Marker{markerId, Marker::Kind::moment, 48000, std::nullopt}},
           {segment}},
          LanguageCode::english(),
          "whisper-small",
          2,
          Date{12.5}};
}

}  // namespace

TEST(TranscriptSegmentTest, TextJoinsWordsAndTrimsSpacesOnly) {
  struct Case { std::vector<std::string> words; std::string text; };
  const Case cases[] = {
      {{}, ""},
      {{" Hello", " world"}, "Hello world"},
      {{" Line", " end\n"}, "Line end\n"},
      {{" tab", " end\t"}, "tab end"},
      {{"\u00A0no-break", " space\u3000"}, "no-break space"},
      {{"a", "b"}, "ab"},
      {{"\n lead"}, "\n lead"},
  };
  for (const auto& c : cases) {
    std::vector<RecognizedWord> words;
    for (const auto& text : c.words) words.push_back(word(text));
    EXPECT_EQ(segmentOf(words).text(), c.text);
  }
}

TEST(TranscriptSegmentTest, FlagsAreASet) {
  auto segment = segmentOf({});
  EXPECT_FALSE(segment.isFlagged());
  segment.flags = {SegmentFlag::weakSignal};
  EXPECT_TRUE(segment.isFlagged());
  EXPECT_EQ(allCases<SegmentFlag>().size(), 5u);
  EXPECT_EQ(allCases<SegmentFlag>().front(), SegmentFlag::overlappedSpeech);

  Json json = segmentOf({}).toJson();
  json["flags"] = parseJson(R"(["weakSignal","lowConfidence","weakSignal"])");
  Json reordered = json;
  reordered["flags"] = parseJson(R"(["lowConfidence","weakSignal"])");
  const auto read = TranscriptSegment::fromJson(json);
  EXPECT_EQ(read.flags, (std::set{SegmentFlag::lowConfidence, SegmentFlag::weakSignal}));
  EXPECT_EQ(read, TranscriptSegment::fromJson(reordered));
}

TEST(TranscriptSegmentTest, AbsentSpeakerAndTrackAreLeftOut) {
  const auto segment = segmentOf({word("hi")});
  EXPECT_EQ(dumpCompact(segment.toJson()),
            R"({"flags":[],"id":"11111111-2222-4333-8444-555555555555","range":{"end":100,"start":0},)"
            R"("words":[{"probability":0.5,"range":{"end":10,"start":0},"text":"hi"}]})");
  EXPECT_EQ(TranscriptSegment::fromJson(segment.toJson()), segment);
  Json withNulls = segment.toJson();
  withNulls["speaker"] = nullptr;
  withNulls["track"] = nullptr;
  EXPECT_EQ(TranscriptSegment::fromJson(withNulls), segment);
}

TEST(TranscriptItemTest, StartOfEachCase) {
  const auto transcript = sample();
  EXPECT_EQ(transcript.items[0].start(), 0);
  EXPECT_EQ(transcript.items[1].start(), 48000);
  EXPECT_EQ(transcript.items[2].start(), 48000);
}

TEST(TranscriptItemTest, TaggedForms) {
  const auto transcript = sample();
  EXPECT_EQ(dumpCompact(transcript.items[0].toJson()), R"({"pause":{"_0":{"endSample":48000,"startSample":0}}})");
  EXPECT_EQ(dumpCompact(transcript.items[1].toJson()),
            R"({"marker":{"_0":{"id":"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE","kind":"moment","tick":48000}}})");
  EXPECT_EQ(dumpCompact(transcript.items[2].toJson()),
            R"({"segment":{"_0":{"flags":["lowConfidence","forcedSeam"],"id":"11111111-2222-4333-8444-555555555555",)"
            R"("range":{"end":96000,"start":48000},"speaker":1,"track":"microphone","words":[)"
            R"({"probability":0.5,"range":{"end":10,"start":0},"text":" Hello"},)"
            R"({"probability":0.5,"range":{"end":10,"start":0},"text":" world"}]}}})");
}

TEST(TranscriptItemTest, ReadingNeedsExactlyOneCaseKey) {
  const Json segment = sample().items[2].toJson();
  Json both = segment;
  both["marker"] = sample().items[1].toJson()["marker"];
  try {
    TranscriptItem::fromJson(both);
    ADD_FAILURE();
  } catch (const DecodingError& error) {
    EXPECT_EQ(error.kind, DecodingError::Kind::typeMismatch);
    EXPECT_STREQ(error.what(), "Invalid number of keys found, expected one.");
  }
  Json extra = segment;
  extra["note"] = 1;
  EXPECT_EQ(TranscriptItem::fromJson(extra), sample().items[2]);
  for (const char* bad : {"{}", R"({"pause":{}})", R"({"pause":{"_1":{"startSample":0,"endSample":1}}})",
                          R"({"pause":[{"startSample":0,"endSample":1}]})"})
    EXPECT_THROW(TranscriptItem::fromJson(parseJson(bad)), DecodingError) << bad;
}

TEST(MachineTranscriptTest, RoundTripAndSegments) {
  const auto transcript = sample();
  const Json json = parseJson(dumpCompact(transcript.toJson()));
  EXPECT_EQ(json["language"], "en");
  EXPECT_EQ(json["modelID"], "whisper-small");
  EXPECT_EQ(json["speakerCount"], 2);
  EXPECT_EQ(json["createdAt"], 12.5);
  EXPECT_EQ(MachineTranscript::fromJson(json), transcript);

  ASSERT_EQ(transcript.segments().size(), 1u);
  EXPECT_EQ(transcript.segments()[0].text(), "Hello world");

  // Segments keep item order; they are not sorted again.
  auto later = segmentOf({});
  later.range = SampleRange(500, 600);
  auto earlier = segmentOf({});
  earlier.range = SampleRange(0, 10);
  MachineTranscript unordered{{{later}, {SkippedSilence{10, 20}}, {earlier}}, "he", "m", 1, Date{}};
  EXPECT_EQ(unordered.segments(), (std::vector{later, earlier}));
  MachineTranscript none{{{SkippedSilence{0, 5}}, {Marker{markerId, Marker::Kind::chapter, 3, "One"}}},
                         "he", "m", 0, Date{}};
  EXPECT_TRUE(none.segments().empty());
}

TEST(MachineTranscriptTest, OneBadItemFailsTheWhole) {
  Json badFlag = sample().toJson();
  badFlag["items"][2]["segment"]["_0"]["flags"] = parseJson(R"(["lowConfidence","LowConfidence"])");
  EXPECT_NE(decodingFailure(badFlag), "decoded");
  Json badKind = sample().toJson();
  badKind["items"][1]["marker"]["_0"]["kind"] = "Moment";
  EXPECT_NE(decodingFailure(badKind), "decoded");
  for (const char* key : {"items", "language", "modelID", "speakerCount", "createdAt"}) {
    Json missing = sample().toJson();
    missing.erase(key);
    EXPECT_EQ(decodingFailure(missing), "No value associated with key \"" + std::string(key) + "\".");
  }
}

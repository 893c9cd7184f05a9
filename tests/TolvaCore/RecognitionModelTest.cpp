#include "TolvaCore/ChunkResult.hpp"
#include "TolvaCore/DecodingOptions.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/Recognizing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace tolva::TolvaCore;

namespace {

const Chunk chunkAt96000{4, 96000, 576000, 0, 0, BoundaryKind::pause, 0};

RawRecognition recognitionOf(std::vector<RawWord> words) { return {"hello", std::move(words), -0.3f, 1.2f, 0.1f}; }

}  // namespace

TEST(ChunkResultTest, WordTimesBecomeTicksFromTheChunkStart) {
  struct Case { double start, end; SampleRange range; };
  const Case cases[] = {
      {0.5, 1.25, SampleRange(120000, 156000)},
      {0.00001, 0.00001, SampleRange(96000, 96000)},
      {1.0, 0.9, SampleRange(144000, 144000)},
      {0.00390625, 0.00390625, SampleRange(96188, 96188)},
      {-0.00390625, 0.0, SampleRange(95812, 96000)},
  };
  for (const auto& c : cases) {
    const auto result = ChunkResult::make(chunkAt96000, recognitionOf({{"w", c.start, c.end, 0.9f}}), 1,
                                          std::nullopt);
    ASSERT_EQ(result.words.size(), 1u);
    EXPECT_EQ(result.words[0], (RecognizedWord{"w", c.range, 0.9f})) << c.start;
  }
}

TEST(ChunkResultTest, FiguresAreCopiedAndGatesJudged) {
  const auto recognition = recognitionOf({});
  const auto result = ChunkResult::make(chunkAt96000, recognition, 2, RecordingTrackRole::system);
  EXPECT_EQ(result.chunkIndex, 4);
  EXPECT_TRUE(result.words.empty());
  EXPECT_EQ(result.text, "hello");
  EXPECT_EQ(result.averageLogProbability, -0.3f);
  EXPECT_EQ(result.compressionRatio, 1.2f);
  EXPECT_EQ(result.noSpeechProbability, 0.1f);
  EXPECT_TRUE(result.passedGates);
  EXPECT_EQ(result.attempts, 2);
  EXPECT_EQ(result.track, RecordingTrackRole::system);
  EXPECT_FALSE(ChunkResult::make(chunkAt96000, RawRecognition::empty(), 1, std::nullopt).passedGates);
}

TEST(ChunkResultTest, WordTimesOffTheClockAreRefused) {
  for (double bad : {std::nan(""), double(INFINITY), 1e15})
    EXPECT_THROW(ChunkResult::make(chunkAt96000, recognitionOf({{"w", 0, bad, 1}}), 1, std::nullopt),
                 std::logic_error);
  Chunk late = chunkAt96000;
  late.startSample = std::numeric_limits<Ticks>::max() - 10;
  EXPECT_THROW(ChunkResult::make(late, recognitionOf({{"w", 1.0, 2.0, 1}}), 1, std::nullopt), std::logic_error);
}

TEST(ChunkResultTest, JsonForm) {
  auto result = ChunkResult::make(chunkAt96000, recognitionOf({{"hi", 0.5, 1.25, 0.5f}}), 1, std::nullopt);
  EXPECT_EQ(dumpCompact(result.toJson()),
            R"({"attempts":1,"averageLogProbability":-0.3,"chunkIndex":4,"compressionRatio":1.2,)"
            R"("noSpeechProbability":0.1,"passedGates":true,"text":"hello",)"
            R"("words":[{"probability":0.5,"range":{"end":156000,"start":120000},"text":"hi"}]})");
  EXPECT_EQ(ChunkResult::fromJson(result.toJson()), result);
  result.track = RecordingTrackRole::microphone;
  EXPECT_EQ(result.toJson()["track"], "microphone");
  EXPECT_EQ(ChunkResult::fromJson(result.toJson()), result);

  // The stored verdict is kept, not judged again.
  Json stored = result.toJson();
  stored["passedGates"] = false;
  EXPECT_FALSE(ChunkResult::fromJson(stored).passedGates);
  stored["track"] = "speaker";
  EXPECT_THROW(ChunkResult::fromJson(stored), DecodingError);
  stored.erase("track");
  stored.erase("attempts");
  EXPECT_THROW(ChunkResult::fromJson(stored), DecodingError);
}

TEST(RecognitionJsonTest, RawRecognitionRoundTrips) {
  const RawRecognition recognition{"a b", {{"a", 0.0, 0.25, 0.75f}, {" b", 0.25, 0.5, 0.5f}}, -0.5f, 2.4f, 0.6f};
  const Json json = recognition.toJson();
  EXPECT_EQ(dumpCompact(json["words"][1]), R"({"endSeconds":0.5,"probability":0.5,"startSeconds":0.25,"text":" b"})");
  EXPECT_EQ(dumpCompact(json["compressionRatio"]), "2.4");
  EXPECT_EQ(RawRecognition::fromJson(json), recognition);
  Json missing = json;
  missing["words"][0].erase("probability");
  EXPECT_THROW(RawRecognition::fromJson(missing), DecodingError);
}

TEST(RecognitionJsonTest, DecodingOptionsLeaveOutAnAbsentPrompt) {
  DecodingOptions options{LanguageCode::hebrew(), true, false, true, std::nullopt, {"CBT", "EMDR"}};
  EXPECT_EQ(dumpCompact(options.toJson()),
            R"({"conditionOnPreviousText":false,"language":"he","temperatureFallback":true,)"
            R"("terms":["CBT","EMDR"],"wordTimestamps":true})");
  EXPECT_EQ(DecodingOptions::fromJson(options.toJson()), options);
  options.initialPrompt = "Session notes";
  EXPECT_EQ(DecodingOptions::fromJson(options.toJson()), options);
  Json withoutTerms = options.toJson();
  withoutTerms.erase("terms");
  EXPECT_THROW(DecodingOptions::fromJson(withoutTerms), DecodingError);
}

TEST(LanguageCodeTest, AnyTextIsACode) {
  EXPECT_EQ(decode<LanguageCode>(Json("")), LanguageCode(""));
  EXPECT_EQ(decode<LanguageCode>(Json("xx-made-up")).rawValue, "xx-made-up");
  EXPECT_EQ(encode(LanguageCode::arabic()), Json("ar"));
  EXPECT_EQ(LanguageCode::english(), LanguageCode("en"));
  EXPECT_THROW(decode<LanguageCode>(Json(1)), DecodingError);
}

TEST(LanguageCodeTest, WritingDirectionComesFromLocaleData) {
  struct Case { const char* code; bool rightToLeft; };
  const Case cases[] = {{"he", true}, {"ar", true}, {"fa", true}, {"en", false}, {"de", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(LanguageCode(c.code).isRightToLeft(), c.rightToLeft) << c.code;
}

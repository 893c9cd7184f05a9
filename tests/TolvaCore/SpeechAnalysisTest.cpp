#include "TolvaCore/Diarization.hpp"
#include "TolvaCore/FrameFeatures.hpp"
#include "TolvaCore/SpeakerCountHint.hpp"
#include "TolvaCore/SpeakerSeparating.hpp"
#include "TolvaCore/SpeechDetecting.hpp"
#include "TolvaCore/SpeechRegion.hpp"
#include "TolvaCore/VADOperatingPoint.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolva::TolvaCore;

namespace {

std::string decodingFailure(const Json& json, Json (*read)(const Json&)) {
  try {
    read(json);
  } catch (const DecodingError& error) {
    return error.what();
  }
  return "decoded";
}

Json readHint(const Json& json) { return SpeakerCountHint::fromJson(json).toJson(); }
Json readDiarization(const Json& json) { return Diarization::fromJson(json).toJson(); }

}  // namespace

TEST(SpeakerCountHintTest, JsonForms) {
  struct Case { SpeakerCountHint hint; const char* text; };
  const Case cases[] = {
      {SpeakerCountHint::exactly(3), R"({"exactly":{"_0":3}})"},
      {SpeakerCountHint::between(2, 5), R"({"between":{"_0":2,"_1":5}})"},
      {SpeakerCountHint::unknown(), R"({"unknown":{}})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dumpCompact(c.hint.toJson()), c.text);
    EXPECT_EQ(SpeakerCountHint::fromJson(parseJson(c.text)), c.hint);
  }
}

TEST(SpeakerCountHintTest, ReadingNeedsExactlyOneCaseKey) {
  EXPECT_EQ(SpeakerCountHint::fromJson(parseJson(R"({"exactly":{"_0":2},"speakerCount":1})")),
            SpeakerCountHint::exactly(2));
  EXPECT_EQ(SpeakerCountHint::fromJson(parseJson(R"({"unknown":{"speaker":1}})")), SpeakerCountHint::unknown());
  for (const char* bad : {"{}", R"({"exactly":{"_0":2},"unknown":{}})"})
    EXPECT_EQ(decodingFailure(parseJson(bad), readHint), "Invalid number of keys found, expected one.") << bad;
  for (const char* bad : {R"({"between":{"_0":2}})", R"({"exactly":2})", R"({"exactly":{"_1":2}})", "[]"})
    EXPECT_NE(decodingFailure(parseJson(bad), readHint), "decoded") << bad;
}

TEST(SpeakerCountHintTest, AcceptableValues) {
  EXPECT_TRUE(SpeakerCountHint::exactly(1).isAcceptable());
  EXPECT_FALSE(SpeakerCountHint::exactly(0).isAcceptable());
  EXPECT_TRUE(SpeakerCountHint::between(1, 1).isAcceptable());
  EXPECT_FALSE(SpeakerCountHint::between(0, 3).isAcceptable());
  EXPECT_FALSE(SpeakerCountHint::between(4, 3).isAcceptable());
  EXPECT_TRUE(SpeakerCountHint::unknown().isAcceptable());
  EXPECT_NE(SpeakerCountHint::exactly(2), SpeakerCountHint::between(2, 2));
}

TEST(DiarizationTest, SpeakerTurnAndIdForms) {
  EXPECT_EQ(dumpCompact(encode(SpeakerID{7})), "7");
  const SpeakerTurn turn{SpeakerID{7}, SampleRange(0, 48000)};
  EXPECT_EQ(dumpCompact(turn.toJson()), R"({"range":{"end":48000,"start":0},"speaker":7})");
  EXPECT_EQ(SpeakerTurn::fromJson(turn.toJson()), turn);
  EXPECT_THROW(SpeakerTurn::fromJson(parseJson(R"({"range":{"end":1,"start":0}})")), DecodingError);
  EXPECT_THROW(SpeakerTurn::fromJson(parseJson(R"({"speaker":{"rawValue":1},"range":{"end":1,"start":0}})")),
               DecodingError);
  EXPECT_LT(SpeakerID{-1}, SpeakerID{0});
}

TEST(DiarizationTest, EmbeddingsAreAFlatArray) {
  Diarization diarization;
  diarization.turns = {{SpeakerID{0}, SampleRange(0, 10)}, {SpeakerID{1}, SampleRange(5, 20)}};
  diarization.exclusiveTurns = {{SpeakerID{0}, SampleRange(0, 5)}, {SpeakerID{1}, SampleRange(5, 20)}};
  diarization.overlaps = {SampleRange(5, 10)};
  diarization.speakerCount = 2;
  diarization.embeddings = {{SpeakerID{0}, {0.12f, -0.5f}}, {SpeakerID{1}, {0.3f, 0.07f}}};
  const Json json = diarization.toJson();
  EXPECT_EQ(dumpCompact(json["embeddings"]), "[0,[0.12,-0.5],1,[0.3,0.07]]");
  EXPECT_EQ(Diarization::fromJson(parseJson(dumpCompact(json))), diarization);
}

TEST(DiarizationTest, ReadingEmbeddings) {
  Json json = Diarization::empty().toJson();
  json["embeddings"] = parseJson("[0,[1],0,[2]]");
  EXPECT_EQ(Diarization::fromJson(json).embeddings, (std::map<SpeakerID, std::vector<float>>{{SpeakerID{0}, {2}}}));
  for (const char* bad : {"[0,[1],1]", "{}", R"(["0",[1]])", "[0,1]", "[0,[\"a\"]]"}) {
    json["embeddings"] = parseJson(bad);
    EXPECT_NE(decodingFailure(json, readDiarization), "decoded") << bad;
  }
  json.erase("embeddings");
  EXPECT_EQ(decodingFailure(json, readDiarization), "No value associated with key \"embeddings\".");
}

TEST(DiarizationTest, EmptyDiarization) {
  const auto& empty = Diarization::empty();
  EXPECT_EQ(&empty, &Diarization::empty());
  EXPECT_EQ(dumpCompact(empty.toJson()),
            R"({"embeddings":[],"exclusiveTurns":[],"overlaps":[],"speakerCount":0,"turns":[]})");
  EXPECT_EQ(Diarization::fromJson(empty.toJson()), empty);
}

TEST(FrameFeaturesTest, FrameIndexIsClampedToTheFrames) {
  const FrameFeatures features{12288, std::vector<float>(10, -40.0f), {}};
  struct Case { Ticks tick; std::int64_t frame; };
  const Case cases[] = {{0, 0}, {12287, 0}, {12288, 1}, {1000000, 9}, {-1, 0}, {-12288, 0}};
  for (const auto& c : cases) EXPECT_EQ(features.frameIndex(c.tick), c.frame) << c.tick;
  EXPECT_EQ((FrameFeatures{0, {1, 2}, {}}.frameIndex(50000)), 0);
  EXPECT_EQ((FrameFeatures{-5, {1, 2}, {}}.frameIndex(50000)), 0);
  EXPECT_EQ((FrameFeatures{10, {}, {0.5f, 0.5f, 0.5f}}.frameIndex(25)), 0);
}

TEST(FrameFeaturesTest, JsonForm) {
  const FrameFeatures features{480, {-60.5f, -12.0f}, {0.1f, 0.9f}};
  EXPECT_EQ(dumpCompact(features.toJson()), R"({"energyDB":[-60.5,-12.0],"hopTicks":480,"speechProbability":[0.1,0.9]})");
  EXPECT_EQ(FrameFeatures::fromJson(features.toJson()), features);
  EXPECT_THROW(FrameFeatures::fromJson(parseJson(R"({"hopTicks":480,"energyDB":[]})")), DecodingError);
}

TEST(SpeechRegionTest, ProbabilitiesCompareAsNumbers) {
  const SpeechRegion nan{SampleRange(0, 10), NAN};
  EXPECT_NE(nan, nan);
  const SpeechRegion positive{SampleRange(0, 10), 0.0f};
  const SpeechRegion negative{SampleRange(0, 10), -0.0f};
  EXPECT_EQ(positive, negative);
  EXPECT_EQ(std::hash<SpeechRegion>{}(positive), std::hash<SpeechRegion>{}(negative));
}

TEST(SpeechRegionTest, JsonForm) {
  const SpeechRegion region{SampleRange(100, 200), 0.75f};
  EXPECT_EQ(dumpCompact(region.toJson()), R"({"probability":0.75,"range":{"end":200,"start":100}})");
  EXPECT_EQ(SpeechRegion::fromJson(region.toJson()), region);
  EXPECT_TRUE(std::isnan(SpeechRegion::fromJson(parseJson(R"({"probability":"nan","range":{"end":2,"start":1}})")).probability));
  EXPECT_THROW(SpeechRegion::fromJson(parseJson(R"({"range":{"end":2,"start":1}})")), DecodingError);
}

TEST(VADOperatingPointTest, RawTexts) {
  EXPECT_EQ(allCases<VADOperatingPoint>(), (std::array{VADOperatingPoint::strict, VADOperatingPoint::permissive}));
  EXPECT_EQ(encode(VADOperatingPoint::permissive), Json("permissive"));
  EXPECT_EQ(decode<VADOperatingPoint>(Json("strict")), VADOperatingPoint::strict);
  EXPECT_THROW(decode<VADOperatingPoint>(Json("Strict")), DecodingError);
}

#include "TolvaCore/RecordingManifest.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace tolva::TolvaCore;

namespace {

RecordingSegment segment(const std::string& name, Ticks start, Ticks count) {
  return {name, start, count, 48000, count};
}

RecordingTrack track(RecordingTrackRole role, std::vector<RecordingSegment> segments) {
  return {role, std::move(segments), {SampleRange(10, 20)}};
}

Marker chapterAt(Ticks tick) {
  return {*Uuid::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"), Marker::Kind::chapter, tick, "Intro"};
}

RecordingManifest manifest(std::vector<RecordingTrack> tracks) {
  return RecordingManifest(RecordingSource::recordedInApp, std::move(tracks), {chapterAt(96000)}, std::nullopt,
                           false, Date{700000000.5});
}

std::vector<std::string> keysOf(const Json& json) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  return keys;
}

std::string decodingFailure(const char* text) {
  try {
    RecordingManifest::fromJson(parseJson(text));
  } catch (const DecodingError& error) {
    return error.what();
  }
  return "decoded";
}

}  // namespace

TEST(RecordingManifestTest, SingleMicrophoneTrackUsesTheSingleTrackForm) {
  auto single = manifest({track(RecordingTrackRole::microphone, {segment("a.caf", 0, 48000)})});
  const Json json = single.toJson();
  EXPECT_EQ(keysOf(json),
            (std::vector<std::string>{"gaps", "markers", "originalIsLossy", "segments", "source", "startedAt"}));
  EXPECT_EQ(dumpCompact(json["segments"]),
            R"([{"fileName":"a.caf","frameCount":48000,"sampleRate":48000.0,"startTick":0,"tickCount":48000}])");
  EXPECT_EQ(dumpCompact(json["markers"]),
            R"([{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","kind":"chapter","tick":96000,"title":"Intro"}])");
  EXPECT_EQ(json["source"], "recordedInApp");
  EXPECT_EQ(json["startedAt"], 700000000.5);
  EXPECT_EQ(RecordingManifest::fromJson(json), single);

  single.originalCodec = "aac";
  single.source = RecordingSource::imported;
  EXPECT_EQ(single.toJson()["originalCodec"], "aac");
  EXPECT_EQ(RecordingManifest::fromJson(single.toJson()), single);
}

TEST(RecordingManifestTest, SingleSystemTrackKeepsItsRole) {
  const auto single = manifest({track(RecordingTrackRole::system, {segment("s.caf", 0, 10)})});
  const Json json = single.toJson();
  EXPECT_EQ(json["trackRole"], "system");
  EXPECT_FALSE(json.contains("tracks"));
  EXPECT_EQ(RecordingManifest::fromJson(json), single);
}

TEST(RecordingManifestTest, TwoTracksUseTheTrackList) {
  const auto both = manifest({track(RecordingTrackRole::microphone, {segment("m.caf", 0, 10)}),
                              track(RecordingTrackRole::system, {segment("s.caf", 0, 20)})});
  const Json json = both.toJson();
  ASSERT_TRUE(json.contains("tracks"));
  EXPECT_EQ(json["tracks"].size(), 2u);
  EXPECT_EQ(dumpCompact(json["tracks"][1]),
            R"({"gaps":[{"end":20,"start":10}],"role":"system","segments":[{"fileName":"s.caf","frameCount":20,)"
            R"("sampleRate":48000.0,"startTick":0,"tickCount":20}]})");
  for (const char* key : {"segments", "gaps", "trackRole"}) EXPECT_FALSE(json.contains(key)) << key;
  EXPECT_EQ(RecordingManifest::fromJson(json), both);
}

TEST(RecordingManifestTest, ReadingTheTwoShapes) {
  const std::string common = R"("source":"imported","markers":[],"originalIsLossy":true,"startedAt":1.5)";
  const auto legacy = RecordingManifest::fromJson(
      parseJson("{" + common + R"(,"tracks":null,"segments":[],"gaps":[{"start":1,"end":2}],"originalCodec":null})"));
  ASSERT_EQ(legacy.tracks.size(), 1u);
  EXPECT_EQ(legacy.tracks[0].role, RecordingTrackRole::microphone);
  EXPECT_EQ(legacy.gaps(), (std::vector<SampleRange>{SampleRange(1, 2)}));
  EXPECT_FALSE(legacy.originalCodec);

  const auto listed = RecordingManifest::fromJson(parseJson(
      "{" + common +
      R"(,"tracks":[{"role":"system","segments":[],"gaps":[]}],"segments":"junk","trackRole":"nonsense"})"));
  ASSERT_EQ(listed.tracks.size(), 1u);
  EXPECT_EQ(listed.tracks[0].role, RecordingTrackRole::system);
}

TEST(RecordingManifestTest, ReadingFailures) {
  EXPECT_EQ(decodingFailure(R"({"source":"imported","markers":[],"originalIsLossy":true,"startedAt":1,"tracks":[]})"),
            "a recording has at least one track");
  EXPECT_EQ(decodingFailure(R"({"source":"imported","markers":[],"originalIsLossy":true,"startedAt":1,"gaps":[]})"),
            "No value associated with key \"segments\".");
  for (const char* bad : {
           R"({"source":"imported","markers":[],"originalIsLossy":true,"startedAt":1,"segments":[]})",
           R"({"source":"Imported","markers":[],"originalIsLossy":true,"startedAt":1,"segments":[],"gaps":[]})",
           R"({"source":"imported","markers":[],"originalIsLossy":true,"segments":[],"gaps":[]})",
           R"({"source":"imported","markers":[],"originalIsLossy":1,"startedAt":1,"segments":[],"gaps":[]})",
           R"({"source":"imported","originalIsLossy":true,"startedAt":1,"segments":[],"gaps":[]})",
           R"({"source":"imported","markers":[],"originalIsLossy":true,"startedAt":1,"segments":[],"gaps":[],"trackRole":"System"})",
           R"({"source":"imported","markers":[],"originalIsLossy":true,"startedAt":1,"tracks":[{"role":"system","segments":[]}]})",
           R"({"source":"imported","markers":[],"originalIsLossy":true,"startedAt":1,"segments":[{"fileName":"a","startTick":0,"tickCount":1,"sampleRate":48000}],"gaps":[]})",
       })
    EXPECT_NE(decodingFailure(bad), "decoded") << bad;
}

// A manifest from another device is outside input: a segment whose range no
// arithmetic can take is unreadable when read, in either form.
TEST(RecordingManifestTest, SegmentsWhoseTicksFormNoRangeAreUnreadable) {
  constexpr Ticks top = std::numeric_limits<Ticks>::max();
  constexpr Ticks bottom = std::numeric_limits<Ticks>::min();
  struct Case {
    Ticks start, count;
    bool readable;
  };
  for (const auto& c : {Case{top, 1, false}, Case{top - 5, 6, false}, Case{1, top, false}, Case{0, -1, false},
                        Case{bottom, -1, false}, Case{top, 0, true}, Case{top - 6, 6, true}, Case{bottom, top, true},
                        Case{-10, 5, true}}) {
    const Json bad = segment("a", c.start, c.count).toJson();
    const Json single = {{"source", "imported"}, {"markers", Json::array()}, {"originalIsLossy", false},
                         {"startedAt", 1},       {"segments", {bad}},        {"gaps", Json::array()}};
    Json listed = single;
    listed.erase("segments");
    listed["tracks"] = {{{"role", "system"}, {"segments", {segment("b", 0, 1).toJson(), bad}}, {"gaps", Json::array()}}};
    for (const auto& json : {single, listed}) {
      const auto text = dumpCompact(json);
      if (c.readable) {
        EXPECT_EQ(RecordingManifest::fromJson(json).tracks.back().segments.back().endTick(), c.start + c.count) << text;
      } else {
        EXPECT_EQ(decodingFailure(text.c_str()), "a segment's ticks do not form a range") << text;
      }
    }
  }
}

TEST(RecordingManifestTest, TotalTicksIsTheLongestTrack) {
  const auto both = manifest(
      {track(RecordingTrackRole::microphone, {segment("b", 24000, 24000), segment("a", 0, 24000)}),
       track(RecordingTrackRole::system, {segment("s", 0, 480000)})});
  EXPECT_EQ(both.tracks[0].totalTicks(), 48000);
  EXPECT_EQ(both.totalTicks(), 480000);
  EXPECT_EQ(both.durationSeconds(), 10.0);
  EXPECT_EQ(manifest({track(RecordingTrackRole::microphone, {})}).totalTicks(), 0);
}

TEST(RecordingManifestTest, FirstTrackAccessors) {
  auto both = manifest({track(RecordingTrackRole::microphone, {segment("m", 0, 10)}),
                        track(RecordingTrackRole::system, {segment("s", 0, 20)})});
  both.setSegments({segment("n", 5, 5)});
  both.setGaps({});
  EXPECT_EQ(both.tracks[0].segments, (std::vector<RecordingSegment>{segment("n", 5, 5)}));
  EXPECT_TRUE(both.gaps().empty());
  EXPECT_EQ(both.tracks[1].segments, (std::vector<RecordingSegment>{segment("s", 0, 20)}));
  EXPECT_EQ(both.tracks[1].gaps.size(), 1u);
  EXPECT_EQ(both.allSegments(), (std::vector<RecordingSegment>{segment("n", 5, 5), segment("s", 0, 20)}));
  EXPECT_EQ(both.track(RecordingTrackRole::system)->segments.front().fileName, "s");

  const auto single = RecordingManifest::singleTrack(RecordingSource::recordedInApp, {segment("m", 0, 1)}, {},
                                                     {}, std::nullopt, false, Date{});
  EXPECT_EQ(single.tracks.front().role, RecordingTrackRole::microphone);
  EXPECT_FALSE(single.track(RecordingTrackRole::system));
}

TEST(RecordingManifestTest, PreconditionsAreRefused) {
  EXPECT_THROW(manifest({}), std::logic_error);
  auto emptied = manifest({track(RecordingTrackRole::microphone, {})});
  emptied.tracks.clear();
  EXPECT_THROW(emptied.segments(), std::logic_error);
  EXPECT_THROW(emptied.setGaps({}), std::logic_error);
  EXPECT_THROW(segment("x", 10, -1).range(), std::logic_error);
  EXPECT_THROW(segment("x", std::numeric_limits<Ticks>::max(), 1).range(), std::logic_error);
  EXPECT_EQ(segment("x", 10, 5).range(), SampleRange(10, 15));
}

TEST(MarkerTest, JsonForm) {
  Marker marker{*Uuid::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"), Marker::Kind::audienceQuestion, 5,
                std::nullopt};
  EXPECT_EQ(dumpCompact(marker.toJson()),
            R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","kind":"audienceQuestion","tick":5})");
  EXPECT_EQ(Marker::fromJson(marker.toJson()), marker);
  EXPECT_THROW(Marker::fromJson(parseJson(R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","kind":"Moment","tick":5})")),
               DecodingError);
  EXPECT_THROW(Marker::fromJson(parseJson(R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","kind":"moment"})")),
               DecodingError);
}

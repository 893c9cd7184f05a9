#include "TolvaCore/TriageReport.hpp"

#include <gtest/gtest.h>

using namespace tolva::TolvaCore;

namespace {

TriageMeasurements quietRoom() {
  return {600.0, -31.5, -3.25, 0.0, -80.0, -62.0, 4.5, std::nullopt, std::nullopt, std::nullopt,
          false, std::nullopt, false};
}

}  // namespace

TEST(TriageReportTest, ReportFromTheSoundAloneRoundTrips) {
  const TriageReport report{quietRoom(), {TriageFlag::tooQuiet}, {}};
  const Json json = report.toJson();
  EXPECT_EQ(dumpCompact(json),
            R"({"flags":["tooQuiet"],"measurements":{"clippedFraction":0.0,"dcOffsetDB":-80.0,)"
            R"("durationSeconds":600.0,"hasIsolatedTransient":false,"integratedLoudnessLUFS":-31.5,)"
            R"("noiseFloorDB":-62.0,"noiseFloorJumpDB":4.5,"sourceIsLossy":false,"truePeakDBTP":-3.25},)"
            R"("speakerLevels":[]})");
  EXPECT_EQ(TriageReport::fromJson(json), report);
}

TEST(TriageReportTest, OptionalMeasurements) {
  auto measured = quietRoom();
  measured.humProminenceDB = 12.0;
  measured.humFrequencyHz = 50.0;
  measured.bandwidthHz = 7800.0;
  measured.sourceCodec = "aac";
  EXPECT_EQ(TriageMeasurements::fromJson(measured.toJson()), measured);
  EXPECT_EQ(measured.toJson()["humFrequencyHz"], 50.0);

  Json nulls = quietRoom().toJson();
  for (const char* key : {"humProminenceDB", "humFrequencyHz", "bandwidthHz", "sourceCodec"}) nulls[key] = nullptr;
  EXPECT_EQ(TriageMeasurements::fromJson(nulls), quietRoom());

  for (const char* key : {"durationSeconds", "integratedLoudnessLUFS", "truePeakDBTP", "clippedFraction",
                          "dcOffsetDB", "noiseFloorDB", "noiseFloorJumpDB", "hasIsolatedTransient",
                          "sourceIsLossy"}) {
    Json missing = quietRoom().toJson();
    missing.erase(key);
    EXPECT_THROW(TriageMeasurements::fromJson(missing), DecodingError) << key;
  }
}

TEST(TriageReportTest, FlagsAreASetOfTheFourteenTexts) {
  const auto all = allCases<TriageFlag>();
  EXPECT_EQ(all.size(), 14u);
  EXPECT_EQ(all.front(), TriageFlag::clipping);
  EXPECT_EQ(all.back(), TriageFlag::speakerBarelyPresent);
  EXPECT_EQ(rawValue(TriageFlag::largeSpeakerLevelDifference), "largeSpeakerLevelDifference");
  EXPECT_FALSE(fromRawValue<TriageFlag>("Clipping"));

  Json json = TriageReport{quietRoom(), {}, {}}.toJson();
  json["flags"] = parseJson(R"(["mainsHum","clipping","mainsHum"])");
  Json reordered = json;
  reordered["flags"] = parseJson(R"(["clipping","mainsHum"])");
  EXPECT_EQ(TriageReport::fromJson(json).flags, (std::set{TriageFlag::clipping, TriageFlag::mainsHum}));
  EXPECT_EQ(TriageReport::fromJson(json), TriageReport::fromJson(reordered));
  json["flags"] = parseJson(R"(["clipping","hum"])");
  EXPECT_THROW(TriageReport::fromJson(json), DecodingError);
}

TEST(TriageReportTest, SpeakerLevelsKeepTheirOrder) {
  const SpeakerLevel first{SpeakerID{0}, -20.0, 30.0, 0.75};
  const SpeakerLevel second{SpeakerID{1}, -32.0, 8.5, 0.25};
  EXPECT_EQ(dumpCompact(first.toJson()),
            R"({"activeLevelDB":-20.0,"signalToNoiseDB":30.0,"speaker":0,"speakingShare":0.75})");
  const TriageReport report{quietRoom(), {TriageFlag::speakerAtRisk}, {first, second}};
  EXPECT_EQ(TriageReport::fromJson(report.toJson()), report);
  EXPECT_NE(report, (TriageReport{quietRoom(), {TriageFlag::speakerAtRisk}, {second, first}}));
  Json missing = first.toJson();
  missing.erase("speakingShare");
  EXPECT_THROW(SpeakerLevel::fromJson(missing), DecodingError);
}

#include "JobEngine/JobArtifacts.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tolva::JobEngine {
namespace {

using namespace TolvaCore;

ChunkPlan planOf(int chunks) {
  ChunkPlan plan{{}, {}, 480'000, 2};
  for (int i = 0; i < chunks; ++i) plan.chunks.push_back({i, i * 1000, i * 1000 + 1000, 0, 0, BoundaryKind::pause, 0});
  return plan;
}

TrackArtifacts completeTrack(int chunks) {
  return {TriageReport{}, ConditioningPlan{}, std::vector<SpeechRegion>{}, std::vector<SpeechRegion>{},
          FrameFeatures{}, Diarization{}, planOf(chunks)};
}

TEST(JobArtifactsTest, TracksAreReadAndWrittenByRole) {
  JobArtifacts artifacts;
  artifacts.roles = std::map<SpeakerID, SpeakerRole>{};
  artifacts.transcript = MachineTranscript{};
  artifacts.triage = TriageReport{};
  const auto before = artifacts;

  EXPECT_EQ(artifacts.track(RecordingTrackRole::microphone), TrackArtifacts{});
  EXPECT_EQ(artifacts, before);
  EXPECT_EQ(artifacts.track(RecordingTrackRole::system), artifacts.track(std::nullopt));
  EXPECT_TRUE(artifacts.track(std::nullopt).triage.has_value());

  TrackArtifacts onlyPlan;
  onlyPlan.plan = planOf(1);
  artifacts.setTrack(onlyPlan, std::nullopt);
  EXPECT_EQ(artifacts.track(std::nullopt), onlyPlan);
  EXPECT_EQ(artifacts.roles, before.roles);
  EXPECT_EQ(artifacts.transcript, before.transcript);

  artifacts.setTrack(TrackArtifacts{}, RecordingTrackRole::microphone);
  EXPECT_EQ(artifacts.microphone, TrackArtifacts{});
  EXPECT_EQ(artifacts.toJson()["microphone"], Json::object());
  EXPECT_EQ(artifacts.stageReached(0), JobStage::recorded);
}

TEST(JobArtifactsTest, EachStageLooksOnlyAtItsOwnFields) {
  TrackArtifacts speech;
  speech.strictSpeech = std::vector<SpeechRegion>{};
  speech.permissiveSpeech = std::vector<SpeechRegion>{};
  EXPECT_FALSE(speech.hasArtifacts(JobStage::speechDetected));
  speech.features = FrameFeatures{};
  EXPECT_TRUE(speech.hasArtifacts(JobStage::speechDetected));

  TrackArtifacts plan;
  plan.plan = planOf(0);
  EXPECT_TRUE(plan.hasArtifacts(JobStage::planned));
  EXPECT_FALSE(plan.hasArtifacts(JobStage::triaged));
  EXPECT_TRUE(TrackArtifacts{}.hasArtifacts(JobStage::recorded));
  EXPECT_FALSE(completeTrack(1).hasArtifacts(JobStage::recognizing));
}

TEST(JobArtifactsTest, StageReachedFollowsTheTracksAndTheChunkCount) {
  JobArtifacts oneTrack;
  oneTrack.setTrack(completeTrack(12), std::nullopt);
  struct Case {
    std::int64_t results;
    JobStage stage;
  };
  for (const auto& c : {Case{0, JobStage::planned}, Case{11, JobStage::planned}, Case{12, JobStage::recognizing},
                        Case{13, JobStage::recognizing}})
    EXPECT_EQ(oneTrack.stageReached(c.results), c.stage) << c.results;

  JobArtifacts noChunks;
  noChunks.setTrack(completeTrack(0), std::nullopt);
  EXPECT_EQ(noChunks.stageReached(0), JobStage::planned);
  oneTrack.transcript = MachineTranscript{};
  EXPECT_EQ(oneTrack.stageReached(0), JobStage::readyForReview);

  JobArtifacts call;
  auto system = completeTrack(3);
  system.plan.reset();
  call.setTrack(system, RecordingTrackRole::system);
  TrackArtifacts microphone;
  microphone.triage = TriageReport{};
  microphone.conditioning = ConditioningPlan{};
  call.setTrack(microphone, RecordingTrackRole::microphone);
  EXPECT_EQ(call.stageReached(0), JobStage::conditioned);
}

TEST(JobArtifactsTest, JsonKeepsPresenceAndReadsLeniently) {
  EXPECT_EQ(JobArtifacts{}.toJson(), Json::object());
  EXPECT_EQ(JobArtifacts::fromJson(Json::object()), JobArtifacts{});

  JobArtifacts full;
  full.setTrack(completeTrack(2), std::nullopt);
  full.roles = std::map<SpeakerID, SpeakerRole>{{SpeakerID{0}, SpeakerRole::participant},
                                                {SpeakerID{1}, SpeakerRole::owner}};
  full.microphone = completeTrack(1);
  const auto json = full.toJson();
  EXPECT_EQ(json["roles"], Json::parse(R"([0, "participant", 1, "owner"])"));
  EXPECT_EQ(JobArtifacts::fromJson(parseJson(dumpCompact(json))), full);

  JobArtifacts emptyRoles;
  emptyRoles.roles = std::map<SpeakerID, SpeakerRole>{};
  EXPECT_EQ(emptyRoles.toJson()["roles"], Json::array());
  EXPECT_EQ(JobArtifacts::fromJson(emptyRoles.toJson()), emptyRoles);
  EXPECT_NE(JobArtifacts::fromJson(emptyRoles.toJson()), JobArtifacts{});

  auto lenient = json;
  lenient["plan"] = nullptr;
  lenient["futureArtifact"] = 1;
  const auto read = JobArtifacts::fromJson(lenient);
  EXPECT_FALSE(read.plan.has_value());
  EXPECT_EQ(read.microphone, full.microphone);
}

TEST(JobArtifactsTest, MalformedValuesFailTheWholeReading) {
  const char* malformed[] = {
      R"({"roles": {"0": "owner"}})",
      R"({"roles": [0, "owner", 1]})",
      R"({"roles": ["owner", 0]})",
      R"({"roles": [0, "host"]})",
      R"({"plan": 3})",
      R"({"microphone": {"triage": []}})",
      R"([])",
  };
  for (const auto* text : malformed) EXPECT_THROW(JobArtifacts::fromJson(Json::parse(text)), DecodingError) << text;
  EXPECT_EQ(JobArtifacts::fromJson(Json::parse(R"({"roles": [0, "owner", 0, "participant"]})")).roles->at(SpeakerID{0}),
            SpeakerRole::participant);
}

}  // namespace
}  // namespace tolva::JobEngine

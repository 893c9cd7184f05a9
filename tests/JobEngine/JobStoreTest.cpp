#include "JobEngine/JobTrack.hpp"
#include "JobFixture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tolva::JobEngine {
namespace {

using namespace TolvaCore;
using ::testing::ElementsAre;

constexpr auto mic = RecordingTrackRole::microphone;
constexpr auto sys = RecordingTrackRole::system;

ChunkResult result(std::optional<RecordingTrackRole> track, std::int64_t index, std::string text = "") {
  ChunkResult made;
  made.track = track;
  made.chunkIndex = index;
  made.text = std::move(text);
  return made;
}

TEST(ChunkResultKeyTest, MicrophoneComesLastThenByIndex) {
  EXPECT_LT((ChunkResultKey{std::nullopt, 3}), (ChunkResultKey{std::nullopt, 5}));
  EXPECT_LT((ChunkResultKey{sys, 7}), (ChunkResultKey{mic, 0}));
  EXPECT_LT((ChunkResultKey{mic, 0}), (ChunkResultKey{mic, 1}));
  const ChunkResultKey none{std::nullopt, 2}, system{sys, 2};
  EXPECT_FALSE(none < system);
  EXPECT_FALSE(system < none);
  EXPECT_NE(none, system);
}

TEST(InMemoryJobStoreTest, StartsEmptyAndTakesEverySave) {
  InMemoryJobStore store;
  EXPECT_EQ(store.loadArtifacts(), JobArtifacts{});
  EXPECT_EQ(store.stage(), JobStage::recorded);

  JobArtifacts artifacts;
  artifacts.triage = TriageReport{};
  store.save(artifacts, JobStage::planned);
  store.save(artifacts, JobStage::conditioned);
  EXPECT_EQ(store.stage(), JobStage::conditioned);
  EXPECT_EQ(store.loadArtifacts(), artifacts);

  store.finish(JobArtifacts{});
  EXPECT_EQ(store.stage(), JobStage::readyForReview);
  EXPECT_EQ(store.stored(), JobArtifacts{});
}

TEST(InMemoryJobStoreTest, ChunkResultsComeBackOnePerKeyInKeyOrder) {
  InMemoryJobStore store;
  store.saveChunk(result(mic, 1));
  store.saveChunk(result(sys, 2));
  store.saveChunk(result(mic, 0));
  store.saveChunk(result(sys, 0, "first"));
  store.saveChunk(result(sys, 0, "second"));
  EXPECT_THAT(store.chunkResults(),
              ElementsAre(result(sys, 0, "second"), result(sys, 2), result(mic, 0), result(mic, 1)));
}

TEST(JobRequestTest, WorkingCopiesAndTracksFollowTheManifest) {
  const auto track = [](RecordingTrackRole role) {
    return RecordingTrack{role, {{"a.caf", 0, 48000, 48000, 48000}}, {}};
  };
  const auto manifest = [&](std::vector<RecordingTrack> tracks) {
    return RecordingManifest(RecordingSource::recordedInApp, tracks, {}, std::nullopt, false, Date{});
  };
  const auto master = std::make_shared<InMemoryPCM>(48000, std::vector<float>(10));
  const auto systemSound = std::make_shared<InMemoryPCM>(48000, std::vector<float>(10));
  auto call =
      Testing::requestOf(manifest({track(mic), track(sys)}), RecordingMode::meeting, "/scratch/job/working.caf");
  call.trackMasters = {{sys, systemSound}, {mic, master}};
  EXPECT_EQ(call.workingCopyURLFor(mic), "/scratch/job/working.microphone.caf");
  EXPECT_EQ(call.workingCopyURLFor(sys), "/scratch/job/working.caf");
  EXPECT_EQ(call.workingCopyURLFor(std::nullopt), "/scratch/job/working.caf");
  const auto callTracks = JobTrack::of(call);
  ASSERT_EQ(callTracks.size(), 2u);
  EXPECT_EQ(callTracks[0].role, sys);
  EXPECT_EQ(callTracks[0].master, systemSound);
  EXPECT_EQ(callTracks[1].workingCopyURL, "/scratch/job/working.microphone.caf");

  call.trackMasters.erase(mic);
  EXPECT_EQ(JobTrack::of(call).size(), 1u);

  auto single = Testing::requestOf(manifest({track(mic)}), RecordingMode::meeting, "/scratch/job/working.caf");
  single.master = master;
  EXPECT_EQ(single.workingCopyURLFor(mic), "/scratch/job/working.caf");
  const auto singleTracks = JobTrack::of(single);
  ASSERT_EQ(singleTracks.size(), 1u);
  EXPECT_EQ(singleTracks[0].role, std::nullopt);
  EXPECT_EQ(singleTracks[0].master, master);
}

}  // namespace
}  // namespace tolva::JobEngine

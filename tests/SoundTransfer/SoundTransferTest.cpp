#include "SoundTransfer/SoundTransfer.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "SoundDevice.hpp"
#include "TolvaSync/InMemorySoundDatabase.hpp"
#include "TolvaSync/SoundTransferError.hpp"

namespace tolva::TolvaSync::Testing {
namespace {

using Kind = SoundTransferError::Kind;
using Records::SoundState;

Kind failureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const SoundTransferError& error) {
    return error.kind();
  }
  ADD_FAILURE() << "no SoundTransferError";
  return Kind::notFound;
}

// The recording device sends; the other one, on the same account, receives.
class SoundTransferTest : public ::testing::Test {
 protected:
  std::shared_ptr<InMemoryCloud> cloud = std::make_shared<InMemoryCloud>();
  std::shared_ptr<InMemorySoundDatabase> aSound = std::make_shared<InMemorySoundDatabase>(cloud);
  std::shared_ptr<InMemorySoundDatabase> bSound = std::make_shared<InMemorySoundDatabase>(cloud);
  SoundDevice a{std::make_shared<InMemoryCloudDatabase>(cloud, Uuid::random()), aSound};
  SoundDevice b{std::make_shared<InMemoryCloudDatabase>(cloud, Uuid::random()), bSound, a.sharingKeys()};
  const std::string big = pattern(3 * 1'048'576 / 2);  // more than one 1 MiB chunk
  const std::string small = pattern(700, 2);

  void SetUp() override {
    a.engine->turnOn();
    b.engine->turnOn();
  }
  void syncBoth() {
    a.engine->sync();
    b.engine->sync();
  }
  // A recording sent from A and known to B, its sound still only in the cloud there.
  Uuid sentToB(const std::vector<std::pair<std::string, std::string>>& segments) {
    const auto recording = a.record(segments);
    a.transfer->runRounds();
    syncBoth();
    return recording;
  }
};

TEST_F(SoundTransferTest, ARecordingTravelsAsOnePartPerSegmentAndArrivesWholeOnTheOtherDevice) {
  const auto recording = a.record({{"t0-0.caf", big}, {"t0-1.caf", small}});
  a.transfer->runRounds();
  EXPECT_EQ(aSound->uploads(), a.partNames(recording));
  EXPECT_EQ(a.summary(recording), (Records::SoundSummary{recording, SoundState::here, 2, 2, 2, 1'573'564, 1'573'564,
                                                         1'573'564}));
  const auto sent = a.transfer->progress();
  EXPECT_EQ(sent.activity, Activity::idle);
  EXPECT_EQ(sent.bytesInCloud, 1'573'564);
  EXPECT_EQ(sent.recordingsToSend, 0);  // the sending effort ended with nothing left

  syncBoth();
  EXPECT_EQ(b.store->soundState(recording), SoundState::inCloud);
  EXPECT_EQ(b.transfer->partStatuses(recording), 0);
  auto stream = b.transfer->observeProgress();
  b.transfer->fetchSound(recording, std::nullopt);
  EXPECT_EQ(b.read(recording, "t0-0.caf"), big);
  EXPECT_EQ(b.read(recording, "t0-1.caf"), small);
  EXPECT_EQ(b.filesOf(recording), (std::set<std::string>{"t0-0.caf", "t0-1.caf"}));
  EXPECT_EQ(b.store->soundState(recording), SoundState::here);
  EXPECT_EQ(b.transfer->partStatuses(recording), 2);
  EXPECT_EQ(b.store->listStoredFiles(recording).size(), 2u);
  std::optional<tolva::SoundTransfer::SoundProgress> last;
  while (auto value = stream.tryNext()) last = value;
  ASSERT_TRUE(last);
  EXPECT_EQ(last->recordings.at(recording).partsHere, 2);
  EXPECT_EQ(last->recordings.at(recording).bytesHere, 1'573'564);

  b.transfer->fetchSound(recording, std::nullopt);  // all here: nothing to download
  EXPECT_EQ(bSound->downloads().size(), 2u);
}

TEST_F(SoundTransferTest, ADamagedDownloadIsFetchedAgainAndAPartThatStaysDamagedIsRefused) {
  const auto healed = sentToB({{"t0-0.caf", big}});
  const auto spoilt = sentToB({{"t0-0.caf", small}});

  bSound->damageDownloads(1);
  b.transfer->fetchSound(healed, std::nullopt);
  EXPECT_EQ(bSound->downloads().size(), 2u);
  EXPECT_EQ(b.read(healed, "t0-0.caf"), big);
  EXPECT_EQ(b.filesOf(healed), std::set<std::string>{"t0-0.caf"});

  bSound->damageDownloads(3);
  EXPECT_EQ(failureOf([&] { b.transfer->fetchSound(spoilt, std::nullopt); }), Kind::damaged);
  EXPECT_EQ(bSound->downloads().size(), 5u);
  EXPECT_TRUE(b.filesOf(spoilt).empty());  // neither the part nor its ".arriving" file
  EXPECT_EQ(b.transfer->partStatuses(spoilt), 0);
  EXPECT_EQ(b.store->soundState(spoilt), SoundState::inCloud);

  b.transfer->fetchSound(spoilt, std::nullopt);  // the damage has passed
  EXPECT_EQ(b.read(spoilt, "t0-0.caf"), small);
}

TEST_F(SoundTransferTest, FetchingNeedsSyncAConnectionAndListedParts) {
  const auto recording = sentToB({{"t0-0.caf", small}});
  EXPECT_EQ(failureOf([&] { b.transfer->fetchSound(Uuid::random(), std::nullopt); }), Kind::notFound);
  b.network->set(Platform::NetworkCondition::offline);
  EXPECT_EQ(failureOf([&] { b.transfer->fetchSound(recording, std::nullopt); }), Kind::interrupted);
  EXPECT_TRUE(b.filesOf(recording).empty());
  b.transfer->pause();  // holds uploads only
  b.network->set(Platform::NetworkCondition::mobile);
  b.transfer->fetchSound(recording, 0);
  EXPECT_TRUE(b.filesOf(recording).empty());
  b.transfer->fetchSound(recording, std::nullopt);
  EXPECT_EQ(b.read(recording, "t0-0.caf"), small);

  b.engine->turnOff(false);
  EXPECT_EQ(failureOf([&] { b.transfer->fetchSound(recording, std::nullopt); }), Kind::unavailable);
}

TEST_F(SoundTransferTest, APartTheCloudLostIsMarkedGoneAndPassedOver) {
  const auto recording = sentToB({{"t0-0.caf", small}});
  cloud->deleteSounds(b.partNames(recording));
  EXPECT_EQ(failureOf([&] { b.transfer->fetchSound(recording, std::nullopt); }), Kind::notFound);
  EXPECT_EQ(b.summary(recording).partsInCloud, 0);
  EXPECT_TRUE(b.filesOf(recording).empty());
}

TEST_F(SoundTransferTest, ADroppedUploadIsSentByALaterRoundAndACarriedOneIsTakenUp) {
  const auto dropped = a.record({{"t0-0.caf", small}});
  aSound->interruptUploads(0, false);
  a.transfer->runRounds();
  EXPECT_EQ(a.transfer->progress().activity, Activity::interrupted);
  EXPECT_EQ(a.summary(dropped).partsInCloud, 0);
  EXPECT_EQ(a.store->soundState(dropped), SoundState::waiting);
  a.transfer->runRounds();
  EXPECT_EQ(a.transfer->progress().activity, Activity::idle);
  EXPECT_EQ(a.summary(dropped).partsInCloud, 1);

  const auto carried = a.record({{"t0-0.caf", small}, {"t0-1.caf", big}});
  aSound->interruptUploads(0, true);
  // The upload fails as the network goes: the round reports offline, not interrupted.
  a.hooks->beforeUpload = [&](const std::string&) { a.network->set(Platform::NetworkCondition::offline); };
  a.transfer->runRounds();
  EXPECT_EQ(a.transfer->progress().activity, Activity::offline);
  a.hooks->beforeUpload = [](const std::string&) {};
  a.network->set(Platform::NetworkCondition::wifi);
  a.transfer->runRounds();
  const auto names = a.partNames(carried);
  EXPECT_EQ(aSound->resumed(), std::vector{names[0]});
  const auto uploads = aSound->uploads();
  EXPECT_EQ(std::count(uploads.begin(), uploads.end(), names[0]), 1);
  EXPECT_EQ(a.summary(carried).partsInCloud, 2);

  syncBoth();
  b.transfer->fetchSound(carried, std::nullopt);
  EXPECT_EQ(b.read(carried, "t0-1.caf"), big);
}

TEST_F(SoundTransferTest, AFullCloudHoldsUploadsBackFor900SecondsUnlessForgotten) {
  const auto first = a.record({{"t0-0.caf", small}});
  cloud->setSoundByteLimit(100);
  a.transfer->runRounds();
  EXPECT_EQ(a.transfer->progress().activity, Activity::storageFull);
  EXPECT_EQ(a.engine->problem().value().kind, SyncProblem::Kind::storageFull);
  cloud->setSoundByteLimit(std::nullopt);

  a.later(899);
  a.transfer->runRounds();
  a.transfer->wake(false);
  EXPECT_EQ(a.transfer->progress().activity, Activity::storageFull);
  EXPECT_EQ(aSound->uploads().size(), 1u);
  a.later(1);
  a.transfer->runRounds();
  EXPECT_EQ(a.transfer->progress().activity, Activity::idle);
  EXPECT_EQ(a.summary(first).partsInCloud, 1);
  EXPECT_EQ(a.engine->problem(), std::nullopt);

  const auto second = a.record({{"t0-0.caf", small}});
  cloud->setSoundByteLimit(1000);
  a.transfer->runRounds();
  EXPECT_EQ(a.transfer->progress().activity, Activity::storageFull);
  cloud->setSoundByteLimit(std::nullopt);
  a.transfer->wake(true);  // the user changed the sync choices
  EXPECT_EQ(a.summary(second).partsInCloud, 1);
}

TEST_F(SoundTransferTest, NothingMovesWhileSyncIsOffAndAPauseHoldsOnlyUploads) {
  a.engine->turnOff(false);
  const auto recording = a.record({{"t0-0.caf", small}});
  a.transfer->runRounds();
  EXPECT_EQ(a.transfer->progress().activity, Activity::idle);
  EXPECT_TRUE(aSound->uploads().empty());
  EXPECT_TRUE(a.store->soundParts(recording).empty());

  a.engine->turnOn();
  a.transfer->pause();
  a.network->set(Platform::NetworkCondition::mobile);  // paused wins over waiting for Wi-Fi
  a.transfer->runRounds();
  EXPECT_EQ(a.transfer->progress().activity, Activity::paused);
  EXPECT_TRUE(aSound->uploads().empty());
  EXPECT_EQ(a.store->soundState(recording), SoundState::waiting);
  a.transfer->resume();
  EXPECT_EQ(a.transfer->progress().activity, Activity::waitingForWiFi);
  a.network->set(Platform::NetworkCondition::wifi);
  a.transfer->wake(false);
  EXPECT_EQ(a.summary(recording).partsInCloud, 1);
}

TEST_F(SoundTransferTest, TheNetworkChangingMidRoundHoldsTheNextPartAndAsksForAnotherRound) {
  const auto recording = a.record({{"t0-0.caf", small}, {"t0-1.caf", small}});
  int uploads = 0;
  a.hooks->beforeUpload = [&](const std::string&) {
    if (uploads++ == 0) a.network->set(Platform::NetworkCondition::mobile);
  };
  std::stop_source stop;
  std::thread watch([&] { a.transfer->watchNetwork(stop.get_token()); });
  EXPECT_TRUE(eventually([&] { return a.transfer->progress().activity == Activity::waitingForWiFi; }));
  EXPECT_EQ(a.summary(recording).partsInCloud, 1);
  a.network->set(Platform::NetworkCondition::wifi);
  EXPECT_TRUE(eventually([&] { return a.summary(recording).partsInCloud == 2; }));
  stop.request_stop();
  watch.join();
  EXPECT_EQ(uploads, 2);
}

TEST_F(SoundTransferTest, ARoundFetchesWhatThisDeviceKeepsReleasesWhatItDoesNotUseAndDeletesRemovedParts) {
  const auto older = sentToB({{"t0-0.caf", small}});
  const auto newer = sentToB({{"t0-0.caf", big}});
  auto settings = b.store->soundSettings();
  settings.keepsAllSound = true;
  b.store->saveSoundSettings(settings, b.later(1));
  b.network->set(Platform::NetworkCondition::mobile);
  b.transfer->runRounds();
  EXPECT_TRUE(bSound->downloads().empty());  // mobile data is not allowed
  b.network->set(Platform::NetworkCondition::wifi);
  b.transfer->runRounds();
  EXPECT_EQ(bSound->downloads(), (std::vector{b.partNames(newer)[0], b.partNames(older)[0]}));
  EXPECT_EQ(b.read(older, "t0-0.caf"), small);

  settings.keepsAllSound = false;
  b.store->saveSoundSettings(settings, b.later(1));
  b.later(30 * 86'400 + 10);
  b.transfer->runRounds();  // unused for 30 days: given back, the cloud keeps it
  EXPECT_TRUE(b.filesOf(older).empty());
  EXPECT_EQ(b.store->soundState(older), SoundState::inCloud);

  const auto names = a.partNames(older);
  a.store->deleteSession(older, a.later(1));
  a.network->set(Platform::NetworkCondition{true, true, true});  // deletion needs only a connection
  a.transfer->runRounds();
  EXPECT_FALSE(cloud->sound(names[0]));
  EXPECT_TRUE(a.store->soundRemovals().empty());
}

TEST_F(SoundTransferTest, TurningUploadsOffDiscardsTheUnsentPartsAndTheirCloudCopies) {
  const auto recording = a.record({{"t0-0.caf", small}, {"t0-1.caf", small}});
  aSound->interruptUploads(1, false);
  a.transfer->runRounds();
  const auto names = a.partNames(recording);
  ASSERT_TRUE(cloud->sound(names[0]));
  EXPECT_EQ(a.transfer->progress().recordingsToSend, 1);

  auto settings = a.store->soundSettings();
  settings.uploadsSound = false;
  a.store->saveSoundSettings(settings, a.later(1));
  a.transfer->runRounds();
  EXPECT_TRUE(a.store->soundParts(recording).empty());
  EXPECT_EQ(a.store->soundState(recording), SoundState::here);
  EXPECT_FALSE(cloud->sound(names[0]));
  EXPECT_EQ(a.transfer->progress().recordingsToSend, 0);
  EXPECT_EQ(aSound->uploads().size(), 2u);
}

TEST_F(SoundTransferTest, TwoFetchesOfOneRecordingShareItsDownloadAndItsFailure) {
  const auto recording = sentToB({{"t0-0.caf", small}});
  std::mutex mutex;
  std::condition_variable changed;
  bool secondStarted = false, released = false;
  int downloads = 0;
  b.hooks->afterDownload = [&](const fs::path&) {
    std::unique_lock lock(mutex);
    ++downloads;
    changed.notify_all();
    changed.wait(lock, [&] { return released; });
    throw SoundTransferError::of(Kind::interrupted);
  };
  std::optional<Kind> first, second;
  std::thread one([&] { first = failureOf([&] { b.transfer->fetchSound(recording, std::nullopt); }); });
  std::thread two([&] {
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return downloads == 1; });
      secondStarted = true;
    }
    changed.notify_all();
    second = failureOf([&] { b.transfer->fetchSound(recording, std::nullopt); });
  });
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return secondStarted; });
  }
  // Time for the second fetch to find the running download; one that started
  // its own instead would count a second download.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  {
    std::lock_guard lock(mutex);
    released = true;
  }
  changed.notify_all();
  one.join();
  two.join();
  EXPECT_EQ(downloads, 1);
  EXPECT_EQ(first, Kind::interrupted);
  EXPECT_EQ(second, Kind::interrupted);
  EXPECT_TRUE(b.filesOf(recording).empty());
}

}  // namespace
}  // namespace tolva::TolvaSync::Testing

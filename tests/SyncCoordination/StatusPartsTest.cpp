#include "SyncCoordination/RecordingMarks.hpp"
#include "SyncCoordination/StatusParts.hpp"
#include "SyncCoordination/SyncFailures.hpp"

#include "ServerCloud/ServerCloudError.hpp"
#include "TolvaCore/StopToken.hpp"
#include "TolvaSync/DevicePairingError.hpp"
#include "TolvaSync/SoundTransferError.hpp"
#include "Vault/VaultError.hpp"

#include <gtest/gtest.h>

namespace tolva::SyncCoordination {
namespace {

using Records::SoundState;
using SoundTransfer::SoundActivity;
using SoundTransfer::SoundProgress;
using SyncUI::SyncTransfer;
using TolvaCore::Uuid;

SoundProgress::Recording recording(SoundState state, std::int64_t parts, std::int64_t here, std::int64_t bytes,
                                   std::int64_t bytesHere, std::int64_t bytesInCloud = 0) {
  return {state, parts, here, 0, bytes, bytesHere, bytesInCloud};
}

TEST(StatusPartsTest, TheTransferLineBacksUpFirstAndReceivesOnlyWhenKeepingAllSound) {
  SoundProgress sending;
  sending.activity = SoundActivity::paused;
  sending.recordingsToSend = 2;
  sending.recordingsSent = 1;
  sending.bytesToSend = 100;
  sending.bytesSent = 40;
  EXPECT_EQ(makeTransfer(sending, false),
            (SyncTransfer{SyncTransfer::Direction::backingUp, 1, 2, 40, 100, SyncTransfer::Hold::paused}));
  sending.activity = SoundActivity::storageFull;
  EXPECT_EQ(makeTransfer(sending, false)->hold, std::nullopt);

  SoundProgress arriving;
  arriving.recordings = {{Uuid::random(), recording(SoundState::inCloud, 4, 4, 40, 40)},
                         {Uuid::random(), recording(SoundState::inCloud, 4, 2, 40, 20)},
                         {Uuid::random(), recording(SoundState::inCloud, 4, 0, 40, 0)},
                         {Uuid::random(), recording(SoundState::here, 4, 4, 40, 40)},
                         {Uuid::random(), recording(SoundState::inCloud, 0, 0, 0, 0)}};
  EXPECT_EQ(makeTransfer(arriving, true),
            (SyncTransfer{SyncTransfer::Direction::receiving, 1, 3, 60, 120, std::nullopt}));
  EXPECT_EQ(makeTransfer(arriving, false), std::nullopt);

  for (auto& [id, entry] : arriving.recordings) entry.partsHere = entry.partCount;
  EXPECT_EQ(makeTransfer(arriving, true), std::nullopt);
}

TEST(StatusPartsTest, TheEnginesProblemComesFirstAndAMissingKeyIsNotListed) {
  Records::SyncDevice other;
  other.name = "Studio";
  const TolvaSync::TwoDeviceChange named{Uuid::random(), "Monday", other, 2};
  const TolvaSync::TwoDeviceChange unnamed{Uuid::random(), "Tuesday", std::nullopt, 1};
  const auto problems = makeProblems(TolvaSync::SyncProblem::storageFull(3), {named, unnamed});
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0], SyncUI::SyncProblem(SyncUI::StorageFull{3}));
  EXPECT_EQ(problems[1], SyncUI::SyncProblem(SyncUI::ChangedOnTwoDevices{named.recordingID, "Monday", "Studio", 2}));
  EXPECT_EQ(problems[2],
            SyncUI::SyncProblem(SyncUI::ChangedOnTwoDevices{unnamed.recordingID, "Tuesday", std::nullopt, 1}));
  EXPECT_TRUE(
      makeProblems(TolvaSync::SyncProblem::plain(TolvaSync::SyncProblem::Kind::libraryKeyMissing), {}).empty());
}

TEST(StatusPartsTest, DeviceKindsAreReadExactly) {
  const struct {
    std::string kind;
    DeviceCapacity::DeviceKind shown;
  } cases[] = {{"Mac", DeviceCapacity::DeviceKind::mac},
               {"iPad", DeviceCapacity::DeviceKind::iPad},
               {"iPhone", DeviceCapacity::DeviceKind::iPhone},
               {"mac", DeviceCapacity::DeviceKind::iPhone}};
  for (const auto& entry : cases) {
    TolvaSync::SyncDeviceEntry device;
    device.device.kind = entry.kind;
    EXPECT_EQ(deviceOf(device).kind, entry.shown) << entry.kind;
  }
}

TEST(RecordingMarksTest, EachRecordingGetsTheMarkItsSoundCalls) {
  using Kind = SyncUI::SyncRecordingMark::Kind;
  const Uuid sending = Uuid::random(), waiting = Uuid::random(), inCloud = Uuid::random(),
             fetched = Uuid::random(), kept = Uuid::random(), empty = Uuid::random(), complete = Uuid::random(),
             here = Uuid::random();
  SoundProgress progress;
  progress.activity = SoundActivity::idle;
  progress.recordings = {{sending, recording(SoundState::sending, 2, 2, 100, 100, 250)},
                         {waiting, recording(SoundState::waiting, 2, 2, 100, 100, 25)},
                         {inCloud, recording(SoundState::inCloud, 5, 3, 100, 60)},
                         {fetched, recording(SoundState::inCloud, 5, 3, 100, 60)},
                         {kept, recording(SoundState::inCloud, 5, 1, 100, 20)},
                         {empty, recording(SoundState::inCloud, 1, 0, 0, 0)},
                         {complete, recording(SoundState::inCloud, 2, 2, 100, 100)},
                         {here, recording(SoundState::here, 2, 2, 100, 100)}};
  const auto marks = makeRecordingMarks(progress, {fetched, empty}, false);
  const RecordingMarks expected = {{sending, {Kind::sending, 1.0}},
                                   {waiting, {Kind::sending, 0.25}},
                                   {inCloud, {Kind::soundInICloudOnly, 0}},
                                   {fetched, {Kind::downloading, 0.6}},
                                   {kept, {Kind::soundInICloudOnly, 0}},
                                   {empty, {Kind::downloading, 0}}};
  EXPECT_EQ(marks, expected);
  EXPECT_EQ(makeRecordingMarks(progress, {}, true).at(kept), (SyncUI::SyncRecordingMark{Kind::downloading, 0.2}));

  const struct {
    SoundActivity activity;
    std::optional<Kind> mark;
  } holds[] = {{SoundActivity::waitingForWiFi, Kind::waitingForWiFi},
               {SoundActivity::lowDataMode, Kind::waitingForLowDataModeOff},
               {SoundActivity::offline, Kind::waitingForConnection},
               {SoundActivity::paused, std::nullopt},
               {SoundActivity::storageFull, std::nullopt}};
  for (const auto& entry : holds) {
    progress.activity = entry.activity;
    const auto found = makeRecordingMarks(progress, {}, false);
    EXPECT_EQ(found.contains(waiting), entry.mark.has_value());
    if (entry.mark) {
      EXPECT_EQ(found.at(waiting).kind, *entry.mark);
    }
  }
}

TEST(SyncFailuresTest, EveryFailureReachesTheScreensAsItsDeclaredType) {
  using SyncUI::SyncFailure;
  using Sound = TolvaSync::SoundTransferError;
  const struct {
    std::exception_ptr error;
    SyncFailure failure;
  } cases[] = {
      {std::make_exception_ptr(Vault::VaultError::authenticationFailed()), SyncFailure::cancelled},
      {std::make_exception_ptr(TolvaCore::CancellationError()), SyncFailure::cancelled},
      {std::make_exception_ptr(Sound::of(Sound::Kind::interrupted)), SyncFailure::noConnection},
      {std::make_exception_ptr(Sound::of(Sound::Kind::unavailable)), SyncFailure::iCloudUnavailable},
      {std::make_exception_ptr(ServerCloud::ServerCloudError(ServerCloud::ServerCloudError::Kind::cannotConnect, "")),
       SyncFailure::noConnection},
      {std::make_exception_ptr(Vault::VaultError::locked()), SyncFailure::failed},
      {std::make_exception_ptr(std::runtime_error("other")), SyncFailure::failed},
  };
  for (const auto& entry : cases) EXPECT_EQ(syncFailure(entry.error), entry.failure);

  using Pairing = TolvaSync::DevicePairingError;
  using Failure = SyncUI::PairingFailure::Kind;
  EXPECT_EQ(pairingFailure(std::make_exception_ptr(Pairing::of(Pairing::Kind::requestSpent))).kind,
            Failure::alreadyUsed);
  EXPECT_EQ(pairingFailure(std::make_exception_ptr(Pairing::of(Pairing::Kind::answerExpired))).kind, Failure::expired);
  const auto joinFailed = pairingFailure(std::make_exception_ptr(Sound::of(Sound::Kind::interrupted)));
  EXPECT_EQ(joinFailed.kind, Failure::failed);
  EXPECT_EQ(joinFailed.failure, SyncFailure::noConnection);
}

}  // namespace
}  // namespace tolva::SyncCoordination

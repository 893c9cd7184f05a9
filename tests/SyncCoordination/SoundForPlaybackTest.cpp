#include "SyncCoordination/SyncDestination.hpp"

#include "TolvaCore/StopToken.hpp"
#include "TolvaSync/SoundTransferError.hpp"

#include <gtest/gtest.h>

namespace tolva::SyncCoordination {
namespace {

using TolvaSync::SoundTransferError;

TEST(SoundForPlaybackTest, AFailedFetchTellsWhySoundIsNotHere) {
  using Kind = SoundTransferError::Kind;
  const struct {
    std::exception_ptr error;
    SoundForPlayback answer;
  } cases[] = {
      {std::make_exception_ptr(SoundTransferError::of(Kind::notFound)), SoundForPlayback::notInICloud},
      {std::make_exception_ptr(SoundTransferError::of(Kind::damaged)), SoundForPlayback::damaged},
      {std::make_exception_ptr(SoundTransferError::of(Kind::storageFull)), SoundForPlayback::noConnection},
      {std::make_exception_ptr(SoundTransferError::of(Kind::interrupted)), SoundForPlayback::noConnection},
      {std::make_exception_ptr(SoundTransferError::of(Kind::unavailable)), SoundForPlayback::noConnection},
      {std::make_exception_ptr(SoundTransferError::of(Kind::missingFile)), SoundForPlayback::noConnection},
      {std::make_exception_ptr(TolvaCore::CancellationError()), SoundForPlayback::noConnection},
      {std::make_exception_ptr(std::runtime_error("anything")), SoundForPlayback::noConnection},
  };
  for (const auto& entry : cases) EXPECT_EQ(soundForPlayback(entry.error), entry.answer);
}

TEST(SyncDestinationTest, RecordingDestinationsCompareByRecording) {
  const auto one = TolvaCore::Uuid::random();
  EXPECT_EQ(SyncDestination::showing(one), SyncDestination::showing(one));
  EXPECT_NE(SyncDestination::showing(one), SyncDestination::showing(TolvaCore::Uuid::random()));
  EXPECT_EQ((SyncDestination{SyncDestination::Kind::iCloudStorage, {}}),
            (SyncDestination{SyncDestination::Kind::iCloudStorage, {}}));
  EXPECT_NE(TranscriptWait(TranscriptWaiting{std::nullopt, false}), TranscriptWait(TranscriptWaiting{"Mac", false}));
}

}  // namespace
}  // namespace tolva::SyncCoordination

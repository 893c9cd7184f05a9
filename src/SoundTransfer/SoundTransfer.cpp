#include "SoundTransfer/SoundTransfer.hpp"

#include "SoundTransfer/NetworkWatch.hpp"
#include "SoundTransfer/SoundRelease.hpp"

namespace tolva::SoundTransfer {

SoundTransfer::SoundTransfer(std::shared_ptr<Records::RecordsStore> store,
                             std::shared_ptr<TolvaSync::SyncEngine> engine,
                             std::shared_ptr<TolvaSync::SoundDatabase> database,
                             std::shared_ptr<Platform::NetworkMonitor> network, PartLocation fileURL,
                             std::shared_ptr<const TolvaCore::WallClock> clock)
    : store_(std::move(store)),
      engine_(std::move(engine)),
      database_(std::move(database)),
      network_(std::move(network)),
      fileURL_(std::move(fileURL)),
      clock_(std::move(clock)),
      rounds_([this] { runRounds(); }),
      gate_(*clock_) {}

SoundTransfer::~SoundTransfer() = default;

SoundProgress SoundTransfer::progress() const { return published_->current(); }

ProgressStream SoundTransfer::observeProgress() { return published_->observe(); }

// --- rounds ------------------------------------------------------------------------

void SoundTransfer::wake(bool forgettingStorageFull) {
  if (forgettingStorageFull) isolated([this] { gate_.forgetStorageFull(); });
  rounds_.request();
}

void SoundTransfer::watchNetwork(const TolvaCore::StopToken& stop) {
  tolva::SoundTransfer::watchNetwork(*network_, rounds_, stop);
}

void SoundTransfer::pause() {
  isolated([this] { gate_.pause(); });
  publishProgress(SoundActivity::paused);
}

void SoundTransfer::resume() {
  isolated([this] { gate_.resume(); });
  rounds_.request();
}

bool SoundTransfer::isSyncing() const { return TolvaSync::isSyncing(engine_->state()); }

Records::SoundSettings SoundTransfer::soundSettings() const {
  try {
    return store_->soundSettings();
  } catch (const std::exception&) {
    return {};  // the defaults: upload, Wi-Fi only, keep nothing, transcribe nothing
  }
}

void SoundTransfer::storageIsFull(bool isFull) {
  isolated([&] {
    if (isFull)
      gate_.noteStorageFull();
    else
      gate_.forgetStorageFull();
  });
  engine_->soundStorage(isFull);
}

void SoundTransfer::runRounds() {
  if (!isSyncing()) {
    publishProgress(SoundActivity::idle);
    return;
  }
  const auto settings = soundSettings();
  if (!settings.uploadsSound) {
    try {
      store_->discardUnsentSoundParts(clock_->currentDate());
    } catch (const std::exception&) {
      // The parts stay listed; the next round discards them.
    }
    isolated([this] { round_.clear(); });
    storageIsFull(false);
  }
  if (network_->current().isConnected) deleteRemovedParts();
  auto activity = SoundActivity::idle;
  if (settings.uploadsSound) {
    listSound();
    activity = sendParts(settings);
  }
  if (network_->current().allowsTransfer(settings.allowsMobileData)) fetchPartsForTranscription(settings);
  if (!settings.keepsAllSound) releaseUnusedSound();
  publishProgress(activity);
}

std::optional<SoundActivity> SoundTransfer::blockingActivity(const Records::SoundSettings& settings) {
  const auto network = network_->current();
  return isolated([&] { return gate_.blockingActivity(network, settings.allowsMobileData); });
}

void SoundTransfer::releaseUnusedSound() {
  tolva::SoundTransfer::releaseUnusedSound(*store_, fileURL_, clock_->currentDate());
}

// --- progress ----------------------------------------------------------------------

void SoundTransfer::publishProgress(SoundActivity activity) {
  std::vector<Records::SoundSummary> summaries;
  try {
    summaries = store_->soundSummaries();
  } catch (const std::exception&) {
    return;  // the last progress stays until the store answers again
  }
  SoundProgress progress;
  progress.activity = activity;
  std::set<TolvaCore::Uuid> present;
  for (const auto& summary : summaries) {
    present.insert(summary.sessionID);
    progress.recordings[summary.sessionID] = {summary.state,     summary.partCount,  summary.partsHere,
                                              summary.partsInCloud, summary.byteCount, summary.bytesHere,
                                              summary.bytesInCloud};
    progress.bytesInCloud += summary.bytesInCloud;
  }
  // The round shrinks to recordings that still have parts; settled on the
  // executor so the set and the value published from it agree.
  isolated([&] {
    std::erase_if(round_, [&](const TolvaCore::Uuid& id) { return !present.contains(id); });
    for (const auto& summary : summaries) {
      if (!round_.contains(summary.sessionID)) continue;
      ++progress.recordingsToSend;
      progress.bytesToSend += summary.byteCount;
      progress.bytesSent += summary.bytesInCloud;
      if (summary.isAllInCloud()) ++progress.recordingsSent;
    }
    published_->settle(std::move(progress), round_);
  });
}

}  // namespace tolva::SoundTransfer

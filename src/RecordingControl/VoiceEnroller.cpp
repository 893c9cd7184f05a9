#include "RecordingControl/VoiceEnroller.hpp"

#include "AudioIO/ResampledSource.hpp"
#include "AudioIO/SegmentedSource.hpp"
#include "SpeakerSeparation/PyannoteSpeakerSeparator.hpp"
#include "SpeakerSeparation/SpeakerSeparationError.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::RecordingControl {

using SettingsUI::VoiceEnrolmentFailure;
using SettingsUI::VoiceEnrolmentUpdate;

namespace {

void removeQuietly(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace

VoiceEnroller::VoiceEnroller(std::filesystem::path directory, std::filesystem::path modelsDirectory, Store store,
                             MakeRecorder makeRecorder)
    : directory_(std::move(directory)),
      modelsDirectory_(std::move(modelsDirectory)),
      store_(std::move(store)),
      makeRecorder_(std::move(makeRecorder)) {}

VoiceEnroller::~VoiceEnroller() { cancelSample(); }

double VoiceEnroller::level(float db) {
  if (!std::isfinite(db)) return 0;
  return std::clamp((double(db) + 60) / 60, 0.0, 1.0);
}

std::shared_ptr<VoiceEnrolmentUpdates> VoiceEnroller::record() {
  std::lock_guard lock(operations_);
  discardSample();
  const auto folder = directory_ / ("voice-" + TolvaCore::Uuid::random().text());
  auto recorder = makeRecorder_({folder, 60, true, 3});
  try {
    recorder->start();
  } catch (const Capture::RecorderError& error) {
    if (error.kind() == Capture::RecorderError::Case::microphonePermissionDenied)
      throw VoiceEnrolmentError(VoiceEnrolmentFailure::microphoneDenied);
    removeQuietly(folder);
    throw VoiceEnrolmentError(VoiceEnrolmentFailure::failed);
  } catch (const std::exception&) {
    removeQuietly(folder);
    throw VoiceEnrolmentError(VoiceEnrolmentFailure::failed);
  }
  // A slow reader sees only the newest updates; the recorder never waits.
  auto updates = std::make_shared<VoiceEnrolmentUpdates>(TolvaCore::BufferingPolicy::newest(4));
  recorder_ = std::move(recorder);
  folder_ = folder;
  pump_ = std::jthread([this, updates, recorder = recorder_.get()](std::stop_token stop) {
    runPump(*recorder, updates, stop);
  });
  return updates;
}

void VoiceEnroller::runPump(RecorderDriving& recorder, std::shared_ptr<VoiceEnrolmentUpdates> updates,
                           const std::stop_token& stop) {
  VoiceEnrolmentUpdate current;
  while (auto event = recorder.events().next(stop)) {
    if (const auto* level = std::get_if<Capture::RecorderEvent::Level>(&event->value)) {
      current.level = VoiceEnroller::level(level->db);
      updates->yield(current);
    } else if (const auto* elapsed = std::get_if<Capture::RecorderEvent::Elapsed>(&event->value)) {
      current.elapsed = double(elapsed->ticks) / 48'000.0;
      updates->yield(current);
    } else if (std::holds_alternative<Capture::RecorderEvent::Failed>(event->value)) {
      break;
    }
  }
  updates->finish();
}

void VoiceEnroller::saveSample() {
  std::lock_guard lock(operations_);
  if (!recorder_ || !folder_) throw VoiceEnrolmentError(VoiceEnrolmentFailure::failed);
  auto recorder = std::move(recorder_);
  const auto folder = *std::exchange(folder_, std::nullopt);
  try {
    const auto manifest = recorder->stop();
    // Stopping ends the recorder's events, and with them the pump.
    pump_.join();
    auto sound = std::make_shared<AudioIO::SegmentedSource>(manifest, folder);
    AudioIO::ResampledSource resampled(sound, 16'000);
    SpeakerSeparation::PyannoteSpeakerSeparator separator(modelsDirectory_,
                                                          SpeakerSeparation::PyannoteSettings::maximumAccuracy());
    const auto embedding = separator.separateSingleSpeaker(resampled);
    separator.unload();
    store_(embedding);
  } catch (const SpeakerSeparation::SpeakerSeparationError& error) {
    removeQuietly(folder);
    const bool silent = error.errorCase == SpeakerSeparation::SpeakerSeparationError::Case::noSpeechInClip;
    throw VoiceEnrolmentError(silent ? VoiceEnrolmentFailure::tooShort : VoiceEnrolmentFailure::failed);
  } catch (const std::exception&) {
    removeQuietly(folder);
    throw VoiceEnrolmentError(VoiceEnrolmentFailure::failed);
  }
  removeQuietly(folder);
}

void VoiceEnroller::cancelSample() {
  std::lock_guard lock(operations_);
  discardSample();
}

void VoiceEnroller::discardSample() {
  pump_ = {};
  if (recorder_) {
    try {
      recorder_->stop();
    } catch (const std::exception&) {
      // A sample being thrown away needs no manifest.
    }
    recorder_.reset();
  }
  if (folder_) removeQuietly(*std::exchange(folder_, std::nullopt));
}

VoiceEnroller::Store VoiceEnroller::intoOwnerProfile(std::shared_ptr<Records::RecordsStore> records,
                                                     const TolvaCore::WallClock& clock) {
  return [records = std::move(records), &clock](const std::vector<float>& embedding) {
    auto profile = records->ownerProfile();
    profile.voiceEmbedding = embedding;
    profile.enrolledAt = clock.currentDate();
    records->saveOwnerProfile(profile);
  };
}

std::optional<std::vector<float>> PendingVoiceSample::embedding() const {
  std::lock_guard lock(mutex_);
  return embedding_;
}

void PendingVoiceSample::setEmbedding(std::optional<std::vector<float>> embedding) {
  std::lock_guard lock(mutex_);
  embedding_ = std::move(embedding);
}

}  // namespace tolva::RecordingControl

#pragma once
#include "Capture/RecorderConfiguration.hpp"
#include "RecordingControl/RecorderDriving.hpp"
#include "Records/RecordsStore.hpp"
#include "SettingsUI/VoiceEnrolling.hpp"
#include "TolvaCore/WallClock.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tolva::RecordingControl {

using SettingsUI::VoiceEnrolling;
using SettingsUI::VoiceEnrolmentError;
using SettingsUI::VoiceEnrolmentUpdates;

// Records a sample of the owner's voice into a "voice-<UUID>" folder of
// `directory` and turns it into the embedding of its one speaker, which
// `store` keeps. Operations run one at a time; the sample's folder is gone
// once it is kept or discarded, and after any failure but a refused
// microphone.
class VoiceEnroller final : public VoiceEnrolling {
 public:
  using Store = std::function<void(const std::vector<float>& embedding)>;
  using MakeRecorder = std::function<std::unique_ptr<RecorderDriving>(const Capture::RecorderConfiguration&)>;

  // `modelsDirectory`: the shared models folder, with the speaker
  // separation models below it.
  VoiceEnroller(std::filesystem::path directory, std::filesystem::path modelsDirectory, Store store,
                MakeRecorder makeRecorder);
  ~VoiceEnroller() override;

  std::shared_ptr<VoiceEnrolmentUpdates> record() override;
  void saveSample() override;
  void cancelSample() override;

  // The update for a level in decibels: 0 at −60 dB or below (and for a
  // level that is not finite), 1 at 0 dB or above.
  static double level(float db);

  // Stores an embedding in the owner profile, enrolled at `clock`'s now.
  static Store intoOwnerProfile(std::shared_ptr<Records::RecordsStore> records, const TolvaCore::WallClock& clock);

 private:
  void discardSample();
  void runPump(RecorderDriving& recorder, std::shared_ptr<VoiceEnrolmentUpdates> updates,
               const std::stop_token& stop);

  const std::filesystem::path directory_;
  const std::filesystem::path modelsDirectory_;
  const Store store_;
  const MakeRecorder makeRecorder_;
  std::mutex operations_;
  std::unique_ptr<RecorderDriving> recorder_;
  std::optional<std::filesystem::path> folder_;
  std::jthread pump_;
};

// An embedding made during first-run set-up, kept until the owner's profile
// is written. Safe from any thread.
class PendingVoiceSample {
 public:
  std::optional<std::vector<float>> embedding() const;
  void setEmbedding(std::optional<std::vector<float>> embedding);

 private:
  mutable std::mutex mutex_;
  std::optional<std::vector<float>> embedding_;
};

}  // namespace tolva::RecordingControl

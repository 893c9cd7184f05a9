#pragma once
#include "SettingsUI/VoiceEnrolling.hpp"

#include <memory>
#include <mutex>
#include <optional>

namespace tolva::SetupUI {

// A voice enroller without a microphone for the gallery and tests: a
// recording reports only the updates handed to it (`feed`), so every moment
// of a sample holds still until the next one. Safe from any thread.
class FedVoiceEnroller final : public SettingsUI::VoiceEnrolling {
 public:
  // Throws the refusal when set; else starts a new stream, ending an old one.
  std::shared_ptr<SettingsUI::VoiceEnrolmentUpdates> record() override;
  // Ends the stream; keeps the sample, or throws the set save failure.
  void saveSample() override;
  void cancelSample() override;

  // The next update of the recording under way; nothing without one.
  void feed(SettingsUI::VoiceEnrolmentUpdate update);
  void refuse(std::optional<SettingsUI::VoiceEnrolmentFailure> failure);
  void failSaving(std::optional<SettingsUI::VoiceEnrolmentFailure> failure);
  bool isRecording() const;
  int samplesKept() const;
  int samplesCancelled() const;

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<SettingsUI::VoiceEnrolmentUpdates> updates_;
  std::optional<SettingsUI::VoiceEnrolmentFailure> refusal_;
  std::optional<SettingsUI::VoiceEnrolmentFailure> saveFailure_;
  int kept_ = 0;
  int cancelled_ = 0;
};

}  // namespace tolva::SetupUI

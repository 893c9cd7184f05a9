#include "SetupUI/Samples/FedVoiceEnroller.hpp"

namespace tolva::SetupUI {

using SettingsUI::VoiceEnrolmentError;
using SettingsUI::VoiceEnrolmentUpdates;

std::shared_ptr<VoiceEnrolmentUpdates> FedVoiceEnroller::record() {
  std::lock_guard lock(mutex_);
  if (refusal_) throw VoiceEnrolmentError(*refusal_);
  if (updates_) updates_->finish();
  updates_ = std::make_shared<VoiceEnrolmentUpdates>();
  return updates_;
}

void FedVoiceEnroller::saveSample() {
  std::lock_guard lock(mutex_);
  if (updates_) std::exchange(updates_, nullptr)->finish();
  if (saveFailure_) throw VoiceEnrolmentError(*saveFailure_);
  ++kept_;
}

void FedVoiceEnroller::cancelSample() {
  std::lock_guard lock(mutex_);
  if (!updates_) return;
  std::exchange(updates_, nullptr)->finish();
  ++cancelled_;
}

void FedVoiceEnroller::feed(SettingsUI::VoiceEnrolmentUpdate update) {
  std::lock_guard lock(mutex_);
  if (updates_) updates_->yield(update);
}

void FedVoiceEnroller::refuse(std::optional<SettingsUI::VoiceEnrolmentFailure> failure) {
  std::lock_guard lock(mutex_);
  refusal_ = failure;
}

void FedVoiceEnroller::failSaving(std::optional<SettingsUI::VoiceEnrolmentFailure> failure) {
  std::lock_guard lock(mutex_);
  saveFailure_ = failure;
}

bool FedVoiceEnroller::isRecording() const {
  std::lock_guard lock(mutex_);
  return updates_ != nullptr;
}

int FedVoiceEnroller::samplesKept() const {
  std::lock_guard lock(mutex_);
  return kept_;
}

int FedVoiceEnroller::samplesCancelled() const {
  std::lock_guard lock(mutex_);
  return cancelled_;
}

}  // namespace tolva::SetupUI

#pragma once
// The contract through which the settings and setup screens take a sample of
// the owner's voice. Header only: the recording module implements it without
// linking the settings screens.
#include "SettingsUI/ServiceValues.hpp"
#include "TolvaCore/EventQueue.hpp"

#include <exception>
#include <memory>

namespace tolva::SettingsUI {

// How a voice sample failed, as the screens word it.
class VoiceEnrolmentError : public std::exception {
 public:
  explicit VoiceEnrolmentError(VoiceEnrolmentFailure failure) : failure_(failure) {}
  VoiceEnrolmentFailure failure() const { return failure_; }
  const char* what() const noexcept override { return "voice enrolment failed"; }

 private:
  VoiceEnrolmentFailure failure_;
};

using VoiceEnrolmentUpdates = TolvaCore::EventQueue<VoiceEnrolmentUpdate>;

// Each operation blocks its caller until done; the screens call them from
// the screen runtime's workers.
class VoiceEnrolling {
 public:
  virtual ~VoiceEnrolling() = default;
  // Begins a sample; its updates end when the recording does. Throws
  // VoiceEnrolmentError (microphoneDenied or failed) before any update.
  virtual std::shared_ptr<VoiceEnrolmentUpdates> record() = 0;
  // Ends the recording and keeps its voice. Throws VoiceEnrolmentError
  // (tooShort or failed).
  virtual void saveSample() = 0;
  // Ends the recording without keeping it; never fails, also when nothing
  // is being recorded.
  virtual void cancelSample() = 0;
};

}  // namespace tolva::SettingsUI

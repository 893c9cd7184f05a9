#pragma once
#include "ReviewUI/ProcessingProgress.hpp"
#include "TolvaCore/StopToken.hpp"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

namespace tolva::JobCenter {

// What holds the running job back from outside the job center: an in-app
// recording, which has the computer to itself, and a pause request while
// the application is away without continued work granted. Every flag is set
// and read under the hold's lock; safe from any thread.
class BackgroundHold {
 public:
  void setRecording(bool recording);
  bool isRecording() const;
  void setPauseRequested(bool requested);
  bool pauseRequested() const;
  void setContinuedWorkGranted(bool granted);

  // The pause the hold asks for now: `recording` first, then
  // `appInBackground` while a pause is requested and continued work is not
  // granted; none otherwise.
  std::optional<ReviewUI::ProcessingPause> pause() const;

  // Returns when a flag has changed since the call began, `timeout` has
  // passed or a stop is requested on `stop`, whichever comes first.
  void waitForChange(std::chrono::milliseconds timeout, const TolvaCore::StopToken& stop) const;

 private:
  void change(bool& flag, bool value);

  mutable std::mutex mutex_;
  mutable std::condition_variable_any changed_;
  std::uint64_t changes_ = 0;
  bool recording_ = false;
  bool pauseRequested_ = false;
  bool continuedWorkGranted_ = false;
};

}  // namespace tolva::JobCenter

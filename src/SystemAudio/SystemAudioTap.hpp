#pragma once
#include "Platform/AudioHost/AudioHost.hpp"
#include "SystemAudio/TapTarget.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <vector>

namespace tolva::SystemAudio {

// Captures what other applications play: a process tap (a mono mixdown of
// the target's processes) inside a private aggregate device that follows
// the output device, with an IO procedure that hands on every buffer, and
// listeners for the changes that break such a capture. One tap is one
// capture run: it starts at most once. Buffers arrive on the host's IO
// thread and the change on its listener thread; the handlers must be safe
// there. Made with `make`, since listeners hold the tap weakly.
class SystemAudioTap : public std::enable_shared_from_this<SystemAudioTap> {
 public:
  struct Format {
    double sampleRate = 0;  // what the buffers carry
    double tapReportedRate = 0;
    int channelCount = 0;
    bool operator==(const Format&) const = default;
  };

  using BufferHandler = std::function<void(const SystemAudioBuffer&)>;
  using ChangeHandler = std::function<void(TapChange)>;

  // The beginning of every private device uid we make.
  static std::string_view uidPrefix();

  static std::shared_ptr<SystemAudioTap> make(Platform::AudioHost& host, TapTarget target);
  ~SystemAudioTap();
  SystemAudioTap(const SystemAudioTap&) = delete;
  SystemAudioTap& operator=(const SystemAudioTap&) = delete;

  // Builds the tap, its private device, the listeners and the IO procedure,
  // and starts it. Throws SystemAudioError: "start twice" (illegalOperation)
  // on any second start, also after stop; appNotFound when the target app
  // has no processes; unsupportedFormat when the tap is not 32-bit float;
  // the failed call otherwise. A failure leaves nothing behind. `onChange`
  // is called at most once in the tap's life.
  Format start(BufferHandler onBuffer, ChangeHandler onChange);

  // Tears down whatever exists; any number of times, from any thread.
  void stop();

  const TapTarget& target() const { return target_; }
  // The process objects an app tap was built on; empty for everything.
  std::set<Platform::AudioObjectID> tappedProcesses() const;

 private:
  SystemAudioTap(Platform::AudioHost& host, TapTarget target);
  Format setUp(BufferHandler onBuffer, ChangeHandler onChange);
  Platform::TapDescription describeTap();
  void installListeners(Platform::AudioObjectID output, Platform::AudioObjectID aggregate, ChangeHandler onChange);
  void report(TapChange change, const ChangeHandler& onChange);

  Platform::AudioHost& host_;
  const TapTarget target_;
  mutable std::mutex lock_;
  Platform::AudioObjectID tapID_ = 0;
  Platform::AudioObjectID aggregateID_ = 0;
  std::optional<Platform::IOProcID> procID_;
  std::vector<Platform::ListenerID> listeners_;
  bool started_ = false;
  bool reportedChange_ = false;
  std::set<Platform::AudioObjectID> tappedProcesses_;
};

}  // namespace tolva::SystemAudio

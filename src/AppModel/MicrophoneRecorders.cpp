#include "AppModel/MicrophoneRecorders.hpp"

#include "Platform/AudioHost/PipeWireAudioHost.hpp"
#include "Platform/RecordingPermissions/LinuxRecordingPermissions.hpp"
#include "TolvaCore/SystemClock.hpp"

#include <mutex>
#include <system_error>

namespace tolva::AppModel {

namespace {

// Holds what the recorder reads for as long as the recorder lives; the
// recorder is declared last so that it goes first.
class HostRecorder final : public RecordingControl::RecorderDriving {
 public:
  HostRecorder(const Capture::RecorderConfiguration& configuration, std::shared_ptr<Platform::AudioHost> host,
               std::shared_ptr<const TolvaCore::Clock> continuousClock,
               std::shared_ptr<const TolvaCore::WallClock> wallClock,
               std::shared_ptr<Platform::RecordingPermissions> permissions)
      : host_(std::move(host)),
        continuousClock_(std::move(continuousClock)),
        wallClock_(std::move(wallClock)),
        permissions_(std::move(permissions)),
        recorder_(std::make_unique<Capture::Recorder>(
            configuration, Capture::Recorder::hostServices(*host_, *continuousClock_, *wallClock_,
                                                           [permissions = permissions_] { return mayRecord(permissions.get()); }))) {}

  TolvaCore::EventQueue<Capture::RecorderEvent>& events() override { return recorder_.events(); }
  void start() override { recorder_.start(); }
  void pause() override { recorder_.pause(); }
  void resume() override { recorder_.resume(); }
  TolvaCore::Marker addMarker(TolvaCore::Marker::Kind kind, std::optional<std::string> title) override {
    return recorder_.addMarker(kind, std::move(title));
  }
  TolvaCore::RecordingManifest stop() override { return recorder_.stop(); }

 private:
  static bool mayRecord(Platform::RecordingPermissions* permissions) {
    if (!permissions) return true;
    const auto answer = permissions->answer(Platform::RecordedSound::microphone);
    return answer == Platform::PermissionAnswer::allowed || answer == Platform::PermissionAnswer::notAsked;
  }

  std::shared_ptr<Platform::AudioHost> host_;
  std::shared_ptr<const TolvaCore::Clock> continuousClock_;
  std::shared_ptr<const TolvaCore::WallClock> wallClock_;
  std::shared_ptr<Platform::RecordingPermissions> permissions_;
  RecordingControl::CaptureRecorderDriver recorder_;
};

}  // namespace

MakeRecorder microphoneRecorders(std::shared_ptr<Platform::AudioHost> host,
                                 std::shared_ptr<const TolvaCore::Clock> continuousClock,
                                 std::shared_ptr<const TolvaCore::WallClock> wallClock,
                                 std::shared_ptr<Platform::RecordingPermissions> permissions) {
  return [host, continuousClock, wallClock, permissions](const Capture::RecorderConfiguration& configuration) {
    return std::make_unique<HostRecorder>(configuration, host, continuousClock, wallClock, permissions);
  };
}

MakeRecorder desktopMicrophoneRecorders() {
  struct Shared {
    std::mutex mutex;
    std::shared_ptr<Platform::AudioHost> host;
  };
  auto shared = std::make_shared<Shared>();
  return [shared](const Capture::RecorderConfiguration& configuration) -> std::unique_ptr<RecordingControl::RecorderDriving> {
    std::shared_ptr<Platform::AudioHost> host;
    {
      std::lock_guard lock(shared->mutex);
      if (!shared->host) {
        try {
          shared->host = std::make_shared<Platform::PipeWireAudioHost>();
        } catch (const std::system_error& error) {
          throw Capture::RecorderError::engineFailed(error.code().value());
        }
      }
      host = shared->host;
    }
    return microphoneRecorders(std::move(host),
                               std::make_shared<TolvaCore::SystemClock>(TolvaCore::SystemClock::continuous()),
                               std::make_shared<TolvaCore::SystemWallClock>(),
                               std::make_shared<Platform::LinuxRecordingPermissions>())(configuration);
  };
}

}  // namespace tolva::AppModel

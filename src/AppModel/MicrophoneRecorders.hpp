#pragma once
#include "AppModel/MakeRecorder.hpp"
#include "Capture/RecorderConfiguration.hpp"
#include "Platform/AudioHost/AudioHost.hpp"
#include "Platform/RecordingPermissions/RecordingPermissions.hpp"
#include "RecordingControl/RecorderDriving.hpp"
#include "TolvaCore/Clock.hpp"
#include "TolvaCore/WallClock.hpp"

#include <functional>
#include <memory>

namespace tolva::AppModel {

// Recorders of the host's default microphone through the capture module's
// single-track recorder. Each recorder keeps the host, the clocks and the
// permissions alive while it lives. The microphone may be recorded when
// `permissions` answers allowed or not asked; no sound service counts as
// refused. Without `permissions` it may always be recorded.
MakeRecorder microphoneRecorders(std::shared_ptr<Platform::AudioHost> host,
                                 std::shared_ptr<const TolvaCore::Clock> continuousClock,
                                 std::shared_ptr<const TolvaCore::WallClock> wallClock,
                                 std::shared_ptr<Platform::RecordingPermissions> permissions);

}  // namespace tolva::AppModel

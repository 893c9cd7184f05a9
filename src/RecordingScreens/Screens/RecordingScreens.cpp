#include "RecordingScreens/Screens/RecordingScreens.hpp"

#include "RecordingScreens/Samples/SampleRecording.hpp"
#include "RecordingScreens/Samples/SampleRecordingService.hpp"

namespace tolva::RecordingScreens {

namespace {

using DesktopRecording::PermissionState;

// How the sample recording is set up before its screen shows.
enum class Stage { form, session, permissions, recording };

TolvaUI::GalleryScreen screen(const char* name, const char* component, PermissionState permissions, Stage stage) {
  return {name, "Tolva.RecordingScreens", component, [=](QObject* owner) {
            auto* sample = new SampleRecording(std::make_shared<SampleRecordingService>(permissions), owner);
            auto& recording = sample->recording();
            recording.prepare(DesktopRecording::MacRecordingSource::call, std::nullopt);
            if (stage == Stage::session) {
              recording.setPatientFolders({{TolvaCore::Uuid::random(), "A. M.", TolvaCore::SessionType::couple},
                                           {TolvaCore::Uuid::random(), "J. K.", TolvaCore::SessionType::individual}});
              recording.setMode(TolvaCore::RecordingMode::session);
            }
            if (stage == Stage::permissions || stage == Stage::recording) recording.start();
            return QVariantMap{{"model", QVariant::fromValue<QObject*>(&sample->screen())}};
          }};
}

}  // namespace

std::vector<TolvaUI::GalleryScreen> recordingScreens() {
  return {
      screen("recording.new", "NewRecordingSheet", PermissionState::allowed, Stage::form),
      screen("recording.new.session", "NewRecordingSheet", PermissionState::allowed, Stage::session),
      screen("recording.permissions", "NewRecordingSheet", PermissionState::notAsked, Stage::permissions),
      screen("recording.window", "RecordingWindow", PermissionState::allowed, Stage::recording),
  };
}

}  // namespace tolva::RecordingScreens

#pragma once
// Sessions stored straight through the session service, as a saved
// recording of this device leaves them, without queueing a job.
#include "AppModelFixture.hpp"
#include "ServicesFixture.hpp"

namespace tolva::AppModel::Testing {

inline Records::Session storedSession(SetUpLibrary& library, const TolvaCore::Uuid& folder,
                                      bool isClinicalMaterial = false) {
  const auto recording = library.temp.path() / ("recording-" + TolvaCore::Uuid::random().text());
  std::filesystem::create_directories(recording);
  const auto manifest = AppServices::Testing::manifestOf({TolvaCore::RecordingTrackRole::microphone}, 1);
  for (const auto& segment : manifest.tracks[0].segments)
    AppServices::Testing::writeSegment(recording / segment.fileName, 1.0, 0.25f);
  return library.app->environment()->sessions().createSession(
      {folder, manifest.startedAt, TolvaCore::RecordingMode::session, std::nullopt, "en", "", isClinicalMaterial, 2},
      manifest, recording);
}

}  // namespace tolva::AppModel::Testing

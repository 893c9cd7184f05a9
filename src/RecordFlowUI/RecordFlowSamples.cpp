#include "RecordFlowUI/RecordFlowSamples.hpp"

namespace tolva::RecordFlowUI {

using RecordingControl::FolderRef;
using RecordingControl::FolderScreenState;
using RecordingControl::SessionRow;
using TolvaCore::FolderKind;
using TolvaCore::Marker;
using TolvaCore::RecordingMode;
using TolvaCore::SessionType;
using TolvaCore::Uuid;

namespace {

using Fate = SessionRow::AudioFate;
const Fate kept{Fate::Kept{}};
const Fate deleted{Fate::Deleted{}};
Fate deletesIn(std::int64_t days) { return {Fate::DeletesIn{days}}; }

struct Row {
  double daysBack;
  double length;
  SessionRow::State state;
  std::int64_t toCheck;
  std::int64_t moments;
  Fate audio;
};

FolderScreenState screen(FolderRef folder, TolvaCore::Date today, const std::vector<Row>& rows,
                         std::optional<std::int64_t> years) {
  std::vector<SessionRow> sessions;
  for (const auto& r : rows) {
    sessions.emplace_back(Uuid::random(), std::nullopt, today.advanced(-r.daysBack * RecordFlowSamples::day),
                          r.length, r.state, r.toCheck, r.moments, r.audio, std::nullopt, std::nullopt, false);
  }
  return {std::move(folder), SessionType::individual, std::move(sessions), years};
}

Marker marker(Marker::Kind kind, TolvaCore::Ticks tick) { return {Uuid::random(), kind, tick, std::nullopt}; }

}  // namespace

FolderRef RecordFlowSamples::patientFolder() const { return {Uuid::random(), FolderKind::patient, "N. S.", "NS"}; }
FolderRef RecordFlowSamples::groupFolder() const { return {Uuid::random(), FolderKind::group, "Clinic team", ""}; }
FolderRef RecordFlowSamples::courseFolder() const {
  return {Uuid::random(), FolderKind::course, "Clinical seminar, year 2", ""};
}
FolderRef RecordFlowSamples::generalFolder() const {
  return {Uuid::random(), FolderKind::general, "Statistics 2", ""};
}

FolderScreenState RecordFlowSamples::patientFolderScreen() const {
  using S = SessionRow::State;
  return screen(patientFolder(), today,
                {{0, 3120, S::toReview, 6, 2, kept},
                 {7, 2940, S::verified, 0, 0, deletesIn(23)},
                 {14, 3000, S::verified, 0, 0, deleted},
                 {21, 3060, S::verified, 0, 0, deleted}},
                7);
}

FolderScreenState RecordFlowSamples::groupFolderScreen() const {
  using S = SessionRow::State;
  return screen(groupFolder(), today,
                {{0, 2460, S::processing, 0, 0, kept}, {4, 4080, S::toReview, 9, 1, kept},
                 {11, 3300, S::verified, 0, 0, kept}},
                std::nullopt);
}

FolderScreenState RecordFlowSamples::courseFolderScreen() const {
  using S = SessionRow::State;
  return screen(courseFolder(), today, {{6, 5700, S::toReview, 12, 0, kept}, {13, 5280, S::verified, 0, 0, kept}},
                std::nullopt);
}

FolderScreenState RecordFlowSamples::generalFolderScreen() const {
  using S = SessionRow::State;
  struct Titled {
    const char* title;
    double daysBack;
    double length;
    S state;
    std::int64_t toCheck;
    RecordingMode mode;
    std::optional<std::int64_t> people;
    bool imported;
  };
  const Titled rows[] = {
      {"Lecture 7, regression", 1, 5040, S::toReview, 12, RecordingMode::lecture, std::nullopt, false},
      {"Study group before the exam", 3, 2820, S::verified, 0, RecordingMode::conversation, 4, false},
      {"Lecture 6, correlation", 8, 5460, S::verified, 0, RecordingMode::lecture, std::nullopt, false},
      {"Office hours", 10, 1080, S::verified, 0, RecordingMode::conversation, 2, true},
  };
  std::vector<SessionRow> sessions;
  for (const auto& r : rows) {
    sessions.emplace_back(Uuid::random(), r.title, today.advanced(-r.daysBack * day), r.length, r.state, r.toCheck, 0,
                          kept, r.mode, r.people, r.imported);
  }
  return {generalFolder(), SessionType::individual, std::move(sessions), std::nullopt};
}

RecordingControl::RecordingContext RecordFlowSamples::context(RecordingMode mode) const {
  const auto folder = mode == RecordingMode::session   ? patientFolder()
                      : mode == RecordingMode::lecture ? courseFolder()
                                                       : groupFolder();
  return {folder.name, mode, SessionType::individual};
}

SampleRecording RecordFlowSamples::recording(RecordingMode mode) const {
  using RecordingControl::RecordingLevelState;
  switch (mode) {
    case RecordingMode::session:
      return {1421, -44, RecordingLevelState::tooQuiet,
              {marker(Marker::Kind::moment, 14'976'000), marker(Marker::Kind::moment, 53'040'000)}};
    case RecordingMode::meeting: return {2467, -25, RecordingLevelState::fine, {}};
    case RecordingMode::lecture:
      return {4356, -21, RecordingLevelState::fine,
              {marker(Marker::Kind::chapter, 53'760'000), marker(Marker::Kind::audienceQuestion, 115'200'000),
               marker(Marker::Kind::chapter, 150'240'000)}};
    case RecordingMode::conversation:
      return {1072, -27, RecordingLevelState::fine, {marker(Marker::Kind::moment, 26'064'000)}};
  }
  return {};
}

MeetingSetup RecordFlowSamples::meetingSetup() const {
  return {FolderRef{Uuid::random(), FolderKind::group, "Clinic team", ""}, 6, {"he"}, false, std::nullopt};
}

ConversationSetup RecordFlowSamples::conversationSetup() const {
  return {FolderRef{Uuid::random(), FolderKind::group, "Clinic team", ""}, Modes::SpeakerCount::known(3), {"he"}, "",
          std::nullopt};
}

}  // namespace tolva::RecordFlowUI

#include "TouchLibrary/Screens/TouchLibraryScreens.hpp"

#include "TouchLibrary/Quick/FolderModel.hpp"
#include "TouchLibrary/Quick/ImportModel.hpp"
#include "TouchLibrary/Quick/LibraryHomeModel.hpp"

namespace tolva::TouchLibrary {

namespace {

using RecordingControl::FolderScreenState;
using State = SessionRow::State;
using TolvaCore::Date;
using TolvaCore::FolderKind;
using TolvaCore::RecordingMode;
using TolvaCore::Uuid;

QVariantMap withModel(QObject* model) { return {{"model", QVariant::fromValue(model)}}; }

LibraryHomeState homeSample(Date now) {
  return {{RecentRecording(Uuid::random(), "Intake", "Dana K.", RecordingMode::session, now.advanced(-3600), 3120,
                           State::toReview, 3, std::nullopt),
           RecentRecording(Uuid::random(), std::nullopt, "Clinic team", RecordingMode::meeting, now.advanced(-90'000), 2700,
                           State::processing, 0, 0.42),
           RecentRecording(Uuid::random(), "Supervision", "Recordings", RecordingMode::conversation,
                           now.advanced(-200'000), 1800, State::verified, 0, std::nullopt)},
          {{Uuid::random(), FolderKind::general, "Recordings", "", 4, true},
           {Uuid::random(), FolderKind::patient, "Dana K.", "DK", 12, false},
           {Uuid::random(), FolderKind::group, "Clinic team", "", 5, false},
           {Uuid::random(), FolderKind::course, "Introductions to therapy", "", 8, false}},
          false};
}

FolderScreenState folderSample(FolderKind kind, Date now) {
  using Fate = SessionRow::AudioFate;
  const auto mode = kind == FolderKind::general ? std::optional(RecordingMode::conversation) : std::nullopt;
  return {{Uuid::random(), kind, kind == FolderKind::general ? "Recordings" : "Dana K.", "DK"},
          TolvaCore::SessionType::individual,
          {SessionRow(Uuid::random(), "Intake", now.advanced(-3600), 3120, State::toReview, 3, 2, {Fate::Kept{}}, mode, 3,
                      false),
           SessionRow(Uuid::random(), std::nullopt, now.advanced(-600'000), 2950, State::verified, 0, 0,
                      {Fate::DeletesIn{12}}, mode, std::nullopt, true),
           SessionRow(Uuid::random(), "Second session", now.advanced(-60), 60, State::processing, 0, 0, {Fate::Kept{}},
                      mode, std::nullopt, false)},
          7};
}

// The host marks one recording's row.
RowMark markOnly(Uuid marked) {
  return [marked](const Uuid& id) -> std::optional<QString> {
    if (id == marked) return QString("Waiting to sync");
    return std::nullopt;
  };
}

}  // namespace

std::vector<TolvaUI::GalleryScreen> touchLibraryScreens() {
  return {
      {"touchlibrary.home", "Tolva.TouchLibrary", "LibraryHomeScreen",
       [](QObject* owner) { return withModel(new LibraryHomeModel(homeSample(Date::now()), std::nullopt, 2, {}, owner)); }},
      {"touchlibrary.folder.patient", "Tolva.TouchLibrary", "FolderScreen",
       [](QObject* owner) {
         auto state = folderSample(FolderKind::patient, Date::now());
         const auto marked = state.sessions.front().id;
         return withModel(new FolderModel(std::move(state), RecordFlowUI::LibraryReach::thisDevice, {}, markOnly(marked),
                                          owner));
       }},
      {"touchlibrary.folder.plain", "Tolva.TouchLibrary", "FolderScreen",
       [](QObject* owner) {
         return withModel(new FolderModel(folderSample(FolderKind::general, Date::now()),
                                          RecordFlowUI::LibraryReach::iCloud, {}, {}, owner));
       }},
      {"touchlibrary.import", "Tolva.TouchLibrary", "ImportScreen",
       [](QObject* owner) {
         const ImportedFile file{"Session 14 May.m4a", 3000, {ImportSource::Files{}}, Date::now().advanced(-86'400)};
         std::vector<FolderRef> folders{{Uuid::random(), FolderKind::patient, "Dana K.", "DK"},
                                        {Uuid::random(), FolderKind::group, "Clinic team", ""},
                                        {Uuid::random(), FolderKind::general, "Recordings", ""}};
         return withModel(new ImportModel(file, ImportForm::forFile(file, std::nullopt, TolvaCore::SessionType::individual,
                                                                    Date::now()),
                                          folders, true, &Date::now, owner));
       }},
  };
}

}  // namespace tolva::TouchLibrary

#include "ScreenTest/Screen.hpp"
#include "TouchLibrary/Quick/FolderModel.hpp"
#include "TouchLibrary/Quick/ImportModel.hpp"
#include "TouchLibrary/Quick/LibraryHomeModel.hpp"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::TouchLibrary;
using ScreenTest::Screen;
using ScreenTest::phone;
using ScreenTest::tablet;
using State = SessionRow::State;
using TolvaCore::Date;
using TolvaCore::FolderKind;
using TolvaCore::RecordingMode;
using TolvaCore::Uuid;

namespace {

const Date now{800'000'000};


// A registered screen's view over a model the test makes.
template <class Model>
TolvaUI::GalleryScreen over(const char* component, std::function<Model*(QObject*)> make, Model*& made) {
  return {"touchlibrary.test", "Tolva.TouchLibrary", component, [make, &made](QObject* owner) {
            made = make(owner);
            return QVariantMap{{"model", QVariant::fromValue(static_cast<QObject*>(made))}};
          }};
}

}  // namespace

TEST(LibraryHomeScreenTest, ListsRecordingsAndFoldersAndNarrowsThemBySearch) {
  const LibraryHomeState state{
      {RecentRecording(Uuid::random(), "Intake", "Dana K.", RecordingMode::session, now, 3120, State::toReview, 3, {}),
       RecentRecording(Uuid::random(), "Supervision", "Team", RecordingMode::conversation, now, 600, State::verified, 0, {})},
      {{Uuid::random(), FolderKind::patient, "Dana K.", "DK", 12, false},
       {Uuid::random(), FolderKind::general, "Recordings", "", 4, true}},
      false};
  LibraryHomeModel* model = nullptr;
  Screen screen(over<LibraryHomeModel>("LibraryHomeScreen",
                                       [&](QObject* owner) { return new LibraryHomeModel(state, state.folders[1].id, 0, {}, owner); },
                                       model),
                phone);
  std::vector<Uuid> recordings, folders;
  QObject::connect(model, &LibraryHomeModel::recordingOpened, [&](Uuid id) { recordings.push_back(id); });
  QObject::connect(model, &LibraryHomeModel::folderOpened, [&](Uuid id) { folders.push_back(id); });

  EXPECT_TRUE(screen.isShown("recent-1"));
  EXPECT_EQ(screen.text("folders-heading"), "Folders · 2");
  screen.click("recent-1");
  screen.click("folder-0");
  EXPECT_EQ(recordings, std::vector<Uuid>{state.recent[1].id});
  EXPECT_EQ(folders, std::vector<Uuid>{state.folders[0].id});
  EXPECT_FALSE(screen.isShown("newer-version-recordings"));

  // "super" finds one recording and no folder: the heading still counts all.
  screen.type("library-search", "super");
  EXPECT_TRUE(screen.isShown("recent-0"));
  EXPECT_FALSE(screen.has("recent-1"));
  EXPECT_TRUE(screen.isShown("nothing-matches"));
  EXPECT_EQ(screen.text("folders-heading"), "Folders · 2");
}

TEST(LibraryHomeScreenTest, AnEmptyLibraryAndAFailedOne) {
  LibraryHomeModel* model = nullptr;
  Screen empty(over<LibraryHomeModel>("LibraryHomeScreen",
                                      [&](QObject* owner) { return new LibraryHomeModel({}, std::nullopt, 3, {}, owner); },
                                      model),
               tablet);
  EXPECT_TRUE(empty.isShown("empty-library"));
  EXPECT_EQ(empty.text("folders-heading"), "Folders · 0");
  EXPECT_TRUE(empty.isShown("newer-version-recordings"));

  const LibraryHomeState failed{{}, {{Uuid::random(), FolderKind::group, "Team", "", 1, false}}, true};
  Screen broken(over<LibraryHomeModel>("LibraryHomeScreen",
                                       [&](QObject* owner) { return new LibraryHomeModel(failed, std::nullopt, 0, {}, owner); },
                                       model),
                tablet);
  EXPECT_TRUE(broken.isShown("library-failure"));
  EXPECT_FALSE(broken.isShown("folders-heading"));
  EXPECT_FALSE(broken.isShown("folder-0"));
}

TEST(FolderScreenTest, RowsShowTheirMarksAndSelectionReplacesThem) {
  using Fate = SessionRow::AudioFate;
  const RecordingControl::FolderScreenState state{
      {Uuid::random(), FolderKind::patient, "Dana K.", "DK"},
      TolvaCore::SessionType::individual,
      {SessionRow(Uuid::random(), "Intake", now, 3120, State::toReview, 3, 0, {Fate::Kept{}}, {}, {}, false),
       SessionRow(Uuid::random(), std::nullopt, now, 2950, State::verified, 0, 0, {Fate::Kept{}}, {}, {}, false)},
      7};
  const auto marked = state.sessions[1].id;
  FolderModel* model = nullptr;
  Screen screen(over<FolderModel>("FolderScreen",
                                  [&](QObject* owner) {
                                    return new FolderModel(state, RecordFlowUI::LibraryReach::thisDevice, {},
                                                           [marked](const Uuid& id) -> std::optional<QString> {
                                                             if (id == marked) return QString("Waiting to sync");
                                                             return std::nullopt;
                                                           },
                                                           owner);
                                  },
                                  model),
                phone);
  std::vector<Uuid> opened;
  QObject::connect(model, &FolderModel::sessionOpened, [&](Uuid id) { opened.push_back(id); });
  QSignalSpy deleted(model, &FolderModel::deleted);

  EXPECT_EQ(screen.text("folder-summary"), "Individual therapy · 2 sessions");
  const auto rowPart = [&](int row, const char* part) {
    for (auto* child : screen.item(QString("session-%1").arg(row)).findChildren<QQuickItem*>(part)) return child;
    return static_cast<QQuickItem*>(nullptr);
  };
  ASSERT_TRUE(rowPart(0, "row-mark") && rowPart(1, "row-mark"));
  EXPECT_FALSE(rowPart(0, "row-mark")->isVisible());
  EXPECT_TRUE(rowPart(1, "row-mark")->isVisible());
  EXPECT_EQ(rowPart(1, "row-mark")->property("text").toString(), "Waiting to sync");
  EXPECT_EQ(rowPart(0, "row-tag")->property("text").toString(), "To review");
  EXPECT_EQ(rowPart(1, "row-tag")->property("text").toString(), "Verified");
  screen.click("session-0");
  EXPECT_EQ(opened, std::vector<Uuid>{state.sessions[0].id});

  // Selecting: the selection mark in place of the mark and the chevron;
  // deleting the selected asks first and names them in the rows' order.
  screen.click("select");
  EXPECT_FALSE(rowPart(1, "row-mark")->isVisible());
  EXPECT_FALSE(rowPart(1, "row-chevron")->isVisible());
  EXPECT_TRUE(rowPart(1, "selection-mark")->isVisible());
  screen.click("session-1");
  screen.click("session-0");
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(screen.text("selected-count"), "2 selected");
  screen.click("selection-delete");
  EXPECT_EQ(screen.text("delete-title"), "Delete 2 recordings?");
  screen.click("delete-confirm");
  ASSERT_EQ(deleted.size(), 1);
  EXPECT_EQ(deleted.at(0).at(0).toStringList(), (QStringList{QString::fromStdString(state.sessions[0].id.text()),
                                                             QString::fromStdString(marked.text())}));
  EXPECT_FALSE(model->isSelecting());
}

TEST(ImportScreenTest, TheAnswersBecomeTheRequest) {
  const ImportedFile file{"Team talk.m4a", 1800, {ImportSource::App{"Recorder"}}, now.advanced(-3600)};
  const std::vector<FolderRef> folders{{Uuid::random(), FolderKind::patient, "Dana K.", "DK"},
                                       {Uuid::random(), FolderKind::group, "Clinic team", ""}};
  ImportModel* model = nullptr;
  Screen screen(over<ImportModel>("ImportScreen",
                                  [&](QObject* owner) {
                                    return new ImportModel(file, ImportForm::forFile(file, std::nullopt, TolvaCore::SessionType::individual, now),
                                                           folders, true, [] { return now; }, owner);
                                  },
                                  model),
                phone);
  std::vector<ImportRequest> requests;
  QObject::connect(model, &ImportModel::importRequested, [&](ImportRequest request) { requests.push_back(request); });

  EXPECT_EQ(screen.text("import-file"), "Team talk.m4a · received from Recorder");
  EXPECT_EQ(screen.text("import-problem"), "Choose the folder the recording belongs to.");
  screen.click("import-confirm");
  EXPECT_TRUE(requests.empty());

  // A group's meeting where patients are discussed.
  screen.click("import-folder-1");
  EXPECT_TRUE(screen.isShown("import-patients"));
  screen.click("import-patients");
  screen.click("import-confirm");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0], (ImportRequest{folders[1], now.advanced(-3600), RecordingMode::meeting, std::nullopt,
                                        std::nullopt, true, std::nullopt}));

  // The same file as a conversation of three in the patient's folder.
  screen.click("import-folder-0");
  screen.click("import-conversation");
  EXPECT_FALSE(screen.isShown("import-patients"));
  model->setSpeakers(3);
  screen.click("import-confirm");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1], (ImportRequest{folders[0], now.advanced(-3600), RecordingMode::conversation, std::nullopt,
                                        std::nullopt, false, 3}));
}

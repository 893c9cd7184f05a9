// The window's model over the sample library: sections with their counts,
// the rows of a section and a search, drops on folders, the toolbar's
// actions and the new-folder sheet.
#include "LibraryUI/Quick/LibraryModel.hpp"
#include "LibraryWindow/Quick/LibraryWindowModel.hpp"
#include "LibraryWindow/Samples/LibrarySamples.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tolva::LibraryWindow {
namespace {

using LibraryUI::LibrarySection;
using TolvaCore::Uuid;

const auto now = TolvaCore::Date::fromUnixSeconds(1'795'000'000);

struct Moves {
  std::vector<std::pair<Uuid, Uuid>> made;
};

class WindowModelTest : public testing::Test {
 protected:
  LibrarySamples samples{"en", now};
  std::unique_ptr<LibraryUI::LibraryModel> library = samples.model();
  Moves moves;
  std::vector<Uuid> shared;

  std::unique_ptr<LibraryWindowModel> window(bool withActions = true) {
    LibraryActions actions;
    if (withActions) {
      actions.onMove = [this](const Uuid& recording, const Uuid& folder) { moves.made.emplace_back(recording, folder); };
      actions.onShare = [this](const Uuid& recording) { shared.push_back(recording); };
      actions.onNewFolder = [] {};
    }
    return std::make_unique<LibraryWindowModel>(*library, std::move(actions), [] { return now; },
                                                TolvaCore::Calendar::gregorian("UTC"));
  }

  static QStringList titles(const QVariantList& rows) {
    QStringList list;
    for (const auto& row : rows) list.append(row.toMap()["title"].toString());
    return list;
  }
};

TEST_F(WindowModelTest, SectionsCarryTitlesAndCounts) {
  const auto model = window();
  const auto sections = model->sections();
  ASSERT_EQ(sections.size(), 6);
  const std::vector<std::tuple<QString, QString, qint64, bool>> expected{
      {"all", "All Recordings", 5, true},
      {"toCheck", "To Check", 2, false},  // zero places still counts
      {"transcribing", "Transcribing", 1, false},
      {QString::fromStdString(samples.statisticsFolder().id.text()), "Statistics 2", 2, false},
      {QString::fromStdString(samples.workFolder().id.text()), "Work meetings", 2, false},
      {QString::fromStdString(samples.recordingsFolder().id.text()), "Recordings", 1, false},
  };
  for (int i = 0; i < 6; ++i) {
    const auto entry = sections[i].toMap();
    EXPECT_EQ(entry["key"].toString(), std::get<0>(expected[i]));
    EXPECT_EQ(entry["title"].toString(), std::get<1>(expected[i]));
    EXPECT_EQ(entry["count"].toLongLong(), std::get<2>(expected[i]));
    EXPECT_EQ(entry["isSelected"].toBool(), std::get<3>(expected[i]));
    EXPECT_EQ(entry["isFolder"].toBool(), i >= 3);
  }
}

TEST_F(WindowModelTest, RowsFollowTheSectionAndTheSearch) {
  const auto model = window();
  EXPECT_EQ(titles(model->rows()), (QStringList{"Interview, flat renovation", "Statistics 2, lecture 7",
                                                 "Weekly product review", "Call with the supplier",
                                                 "Study group before the exam"}));
  const auto first = model->rows()[0].toMap();
  EXPECT_EQ(first["statusText"].toString(), "Transcribing 40%");
  EXPECT_TRUE(first["statusIsCaution"].toBool());
  EXPECT_EQ(first["detailLine"].toString(), "Conversation · recorded on iPhone · Today · 38 min");

  model->selectSection("toCheck");
  EXPECT_EQ(model->listTitle(), "To Check");
  EXPECT_EQ(titles(model->rows()), (QStringList{"Weekly product review", "Call with the supplier"}));

  // Every word, in the title or the folder's name, without case or accents.
  model->selectSection("all");
  model->setSearchText("WÖRK weekly");
  EXPECT_EQ(titles(model->rows()), QStringList{"Weekly product review"});

  model->setSearchText("nothing like it");
  EXPECT_TRUE(model->rows().isEmpty());
  EXPECT_TRUE(model->isEmptySearch());
  EXPECT_EQ(model->emptyText(), "nothing like it");
}

TEST_F(WindowModelTest, AnEmptyListSaysNoRecordingsUnlessASearchFoundNothing) {
  library->setRecordings({});
  const auto model = window();
  struct Case {
    QString search;
    bool isEmptySearch;
  };
  for (const auto& c : std::vector<Case>{{"", false}, {"   \t", false}, {"a", true}, {"\n", true}}) {
    model->setSearchText(c.search);
    EXPECT_EQ(model->isEmptySearch(), c.isEmptySearch) << c.search.toStdString();
    EXPECT_EQ(model->emptyText(), c.isEmptySearch ? c.search : QString("No recordings"));
  }
}

TEST_F(WindowModelTest, DropsOnAFolderMoveWhatTheyNameInOrder) {
  const auto model = window();
  const auto folder = QString::fromStdString(samples.statisticsFolder().id.text());
  const auto first = samples.selectedRecording().id;
  const auto second = library->recordings()[1].id;

  EXPECT_FALSE(model->dropOnFolder(folder, {"hello", "tolva-recording:not-an-id"}));
  EXPECT_TRUE(moves.made.empty());

  EXPECT_TRUE(model->dropOnFolder(folder, {model->dragPayload(QString::fromStdString(second.text())), "stray",
                                           model->dragPayload(QString::fromStdString(first.text()).toLower())}));
  const std::vector<std::pair<Uuid, Uuid>> expected{{second, samples.statisticsFolder().id},
                                                    {first, samples.statisticsFolder().id}};
  EXPECT_EQ(moves.made, expected);
}

TEST_F(WindowModelTest, WithoutActionsNothingMovesAndNoControlShows) {
  const auto model = window(false);
  EXPECT_FALSE(model->canMove());
  EXPECT_FALSE(model->offersNewFolder());
  EXPECT_FALSE(model->offersShare());
  EXPECT_FALSE(model->dropOnFolder(QString::fromStdString(samples.workFolder().id.text()),
                                   {model->dragPayload(QString::fromStdString(samples.selectedRecording().id.text()))}));
  EXPECT_TRUE(moves.made.empty());
}

TEST_F(WindowModelTest, ShareNeedsASelectedIdButNotAListedRecording) {
  const auto model = window();
  QSignalSpy selection(model.get(), &LibraryWindowModel::selectionChanged);
  EXPECT_TRUE(model->offersShare());
  model->share();
  EXPECT_EQ(shared, std::vector<Uuid>{samples.selectedRecording().id});

  // The rows stay as they are, so the row pressed to start a drag lives on.
  QSignalSpy rows(model.get(), &LibraryWindowModel::rowsChanged);
  const auto gone = Uuid::random();
  model->setSelectedId(QString::fromStdString(gone.text()));
  EXPECT_EQ(selection.count(), 1);
  EXPECT_EQ(rows.count(), 0);
  EXPECT_FALSE(model->hasSelectedRecording());
  EXPECT_TRUE(model->offersShare());

  model->setSelectedId("");
  EXPECT_FALSE(model->offersShare());
}

TEST_F(WindowModelTest, TheNewFolderSheetHandsItsDraftOnAndCloses) {
  const auto model = window();
  std::optional<Modes::NewFolderDraft> created;
  model->openNewFolder({TolvaCore::FolderKind::patient, TolvaCore::FolderKind::group},
                       [&](const Modes::NewFolderDraft& draft) { created = draft; });
  auto* form = model->newFolder();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->title(), "New Folder");
  EXPECT_EQ(form->kindTitles(), (QStringList{"Patient", "Group"}));
  EXPECT_EQ(form->nameHint(), "The patient's name");

  form->create();  // a blank name creates nothing
  EXPECT_FALSE(created);
  EXPECT_EQ(model->newFolder(), form);

  form->setName("north wing team");
  EXPECT_EQ(form->codeText(), "NW");
  form->setCodeText("");
  form->setSessionTypeIndex(1);
  form->setKindIndex(1);  // group: the typed code and type stay in the draft
  EXPECT_FALSE(form->isPatient());
  EXPECT_EQ(form->nameHint(), "Clinic team, supervision group");
  form->setKindIndex(0);
  EXPECT_EQ(form->codeText(), "");
  EXPECT_EQ(form->suggestedCode(), "NW");
  EXPECT_EQ(form->sessionTypeIndex(), 1);

  form->create();
  ASSERT_TRUE(created);
  EXPECT_EQ(created->name, "north wing team");
  EXPECT_EQ(created->kind, TolvaCore::FolderKind::patient);
  EXPECT_EQ(model->newFolder(), nullptr);
}

TEST_F(WindowModelTest, ASheetOfOneKindIsTitledByIt) {
  const auto model = window();
  model->openNewFolder({TolvaCore::FolderKind::patient}, {});
  EXPECT_EQ(model->newFolder()->title(), "New Patient");
  EXPECT_FALSE(model->newFolder()->showsKindPicker());
  model->openNewFolder({}, {});
  EXPECT_EQ(model->newFolder()->title(), "New Folder");
  model->newFolder()->setName("Anything");
  EXPECT_FALSE(model->newFolder()->canCreate());  // general is not among no kinds
}

}  // namespace
}  // namespace tolva::LibraryWindow

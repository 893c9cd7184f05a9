#include "LibraryFixtures.hpp"
#include "LibraryUI/Quick/LibraryModel.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tolva::LibraryUI::Testing {
namespace {

// Counts each property's change signals.
struct Signals {
  std::map<std::string, int> counts;
  explicit Signals(LibraryModel& model) {
    const auto watch = [&](auto signal, const char* name) {
      QObject::connect(&model, signal, [this, name] { ++counts[name]; });
    };
    watch(&LibraryModel::recordingsChanged, "recordings");
    watch(&LibraryModel::foldersChanged, "folders");
    watch(&LibraryModel::syncStatusChanged, "syncStatus");
    watch(&LibraryModel::sectionChanged, "section");
    watch(&LibraryModel::searchTextChanged, "searchText");
    watch(&LibraryModel::shownColumnsChanged, "shownColumns");
    watch(&LibraryModel::selectedRecordingIDChanged, "selectedRecordingID");
  }
};

class LibraryModelTest : public testing::Test {
 protected:
  LibraryFolder group = folder("Tuesday group", TolvaCore::FolderKind::group);
  std::vector<LibraryRecording> list{recording("Older", 100, group.id), recording("Newer", 200),
                                     recording("Check me", 150, std::nullopt, {Status::ToCheck{2}})};
  LibraryModel model{list, {group}, {}, LibrarySection::all()};
};

TEST_F(LibraryModelTest, StartsWithNoSearchNoSelectionAndTheInspectorHidden) {
  EXPECT_EQ(model.searchText(), "");
  EXPECT_FALSE(model.selectedRecordingID());
  EXPECT_EQ(model.shownColumns(), (LibraryLayout::Showing{true, true, false}));
  EXPECT_EQ(model.section(), LibrarySection::all());
}

TEST_F(LibraryModelTest, AssigningAnEqualValueTellsNobodyAndADifferentOneTellsOnce) {
  Signals seen(model);
  model.setRecordings(list);
  model.setFolders({group});
  model.setSyncStatus({});
  model.setSection(LibrarySection::all());
  model.setSearchText("");
  model.setShownColumns({true, true, false});
  model.setSelectedRecordingID(std::nullopt);
  EXPECT_TRUE(seen.counts.empty());

  auto changed = list;
  changed[1].status = {Status::Transcribing{0.1}};
  model.setRecordings(changed);
  model.setSection(std::nullopt);
  model.setSearchText("newer");
  model.setShownColumns({true, true, true});
  model.setSelectedRecordingID(list[0].id);
  model.setSyncStatus({LibrarySyncStatus::Syncing{3}});
  for (const char* name : {"recordings", "section", "searchText", "shownColumns", "selectedRecordingID", "syncStatus"})
    EXPECT_EQ(seen.counts[name], 1) << name;

  // In place: always told, even when nothing differs.
  model.changeRecordings([](auto&) {});
  model.changeShownColumns([](auto& columns) { columns.inspector = true; });
  EXPECT_EQ(seen.counts["recordings"], 2);
  EXPECT_EQ(seen.counts["shownColumns"], 2);
}

TEST_F(LibraryModelTest, VisibleRecordingsFollowSectionSearchAndFolders) {
  EXPECT_EQ(model.visibleRecordings().size(), 3u);
  model.setSection(std::nullopt);  // none reads as all
  EXPECT_EQ(model.visibleRecordings().size(), 3u);
  EXPECT_EQ(model.visibleRecordings().front().title, "Newer");
  model.setSearchText("TUESDAY");
  ASSERT_EQ(model.visibleRecordings().size(), 1u);
  EXPECT_EQ(model.visibleRecordings()[0].title, "Older");
  model.setSection(LibrarySection::toCheck());
  EXPECT_TRUE(model.visibleRecordings().empty());
  EXPECT_EQ(model.count(LibrarySection::toCheck()), 1);
  EXPECT_EQ(model.count(LibrarySection::transcribing()), 0);
}

TEST_F(LibraryModelTest, SelectionsReadFromTheWholeListAndNeverResetThemselves) {
  model.setSearchText("newer");
  model.setSelectedRecordingID(list[0].id);  // hidden by the search
  ASSERT_TRUE(model.selectedRecording());
  EXPECT_EQ(model.selectedRecording()->title, "Older");
  model.setRecordings({list[1]});
  EXPECT_FALSE(model.selectedRecording());
  EXPECT_EQ(model.selectedRecordingID(), list[0].id);

  EXPECT_FALSE(model.selectedFolder());
  model.setSection(LibrarySection::folder(group.id));
  EXPECT_EQ(model.selectedFolder(), group);
  model.setFolders({});
  EXPECT_FALSE(model.selectedFolder());
  EXPECT_EQ(model.section(), LibrarySection::folder(group.id));
  EXPECT_FALSE(model.folder(std::nullopt));
}

}  // namespace
}  // namespace tolva::LibraryUI::Testing

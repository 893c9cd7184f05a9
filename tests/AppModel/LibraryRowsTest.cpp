#include "AppModel/FolderSearch.hpp"
#include "AppModel/LibraryRows.hpp"

#include <gtest/gtest.h>

namespace tolva::AppModel {
namespace {

using TolvaCore::FolderKind;
using SettingsUI::NameDisplay;

Records::Folder folder(FolderKind kind, std::string name, std::string code) {
  Records::Folder made;
  made.kind = kind;
  made.name = std::move(name);
  made.displayCode = std::move(code);
  return made;
}

TEST(LibraryRowsTest, ShownNameOfAFolderUnderEachDisplay) {
  struct Case {
    FolderKind kind;
    std::string name, code;
    NameDisplay display;
    std::string shown;
  };
  const std::vector<Case> cases{
      {FolderKind::patient, "Dana Levi", "AB", NameDisplay::initialsOnly, "A. B."},
      {FolderKind::patient, "dana  ben\tlevi ", "  ", NameDisplay::initialsOnly, "d. b. l."},
      {FolderKind::patient, "", "", NameDisplay::initialsOnly, ""},
      {FolderKind::patient, "Dana Levi", "\tAB", NameDisplay::initialsOnly, "A. B."},
      {FolderKind::patient, "Dana Levi", "A\n", NameDisplay::initialsOnly, "A. \n."},
      {FolderKind::patient, "Dana Levi", "שמ", NameDisplay::initialsOnly, "ש. מ."},
      {FolderKind::patient, "Dana Levi", "AB", NameDisplay::fullNames, "Dana Levi"},
      {FolderKind::group, "Tuesday group", "TG", NameDisplay::initialsOnly, "Tuesday group"},
      {FolderKind::general, "Recordings", "", NameDisplay::initialsOnly, "Recordings"},
  };
  for (const auto& entry : cases)
    EXPECT_EQ(folderShownName(folder(entry.kind, entry.name, entry.code), entry.display), entry.shown)
        << entry.name << "/" << entry.code;
}

TEST(LibraryRowsTest, TitlesOfWhiteSpaceOnlyAreNone) {
  EXPECT_EQ(shownTitle(" \n\t"), std::nullopt);
  EXPECT_EQ(shownTitle(" Intake "), " Intake ");
}

LibraryFolder shown(FolderKind kind, std::string name) {
  return {TolvaCore::Uuid::random(), kind, "", std::move(name), std::nullopt};
}

TEST(LibraryRowsTest, SearchAndFilterKeepOrderIgnoreCaseAndTrimOnlySpacesAndTabs) {
  const std::vector<LibraryFolder> folders{shown(FolderKind::patient, "A. B."), shown(FolderKind::group, "Évening group"),
                                           shown(FolderKind::general, "Recordings"),
                                           shown(FolderKind::group, "line\nbreak")};
  const auto names = [&](FolderFilter filter, std::string_view search) {
    std::vector<std::string> found;
    for (const auto& folder : shownFolders(folders, filter, search)) found.push_back(folder.name);
    return found;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(names(FolderFilter::all(), "  \t"), (Names{"A. B.", "Évening group", "Recordings", "line\nbreak"}));
  EXPECT_EQ(names(FolderFilter::all(), "b"), (Names{"A. B.", "line\nbreak"}));
  EXPECT_EQ(names(FolderFilter::all(), " GROUP "), (Names{"Évening group"}));
  EXPECT_EQ(names(FolderFilter::all(), "évening"), (Names{"Évening group"}));
  EXPECT_EQ(names(FolderFilter::all(), "evening"), (Names{}));
  EXPECT_EQ(names(FolderFilter::all(), "line\n"), (Names{"line\nbreak"}));
  EXPECT_EQ(names(FolderFilter::all(), "break\n"), (Names{}));
  EXPECT_EQ(names(FolderFilter::of(FolderKind::group), ""), (Names{"Évening group", "line\nbreak"}));
}

TEST(LibraryRowsTest, FolderInEffectIsTheSelectedOneWhileItExistsElseTheFirstShown) {
  const std::vector<LibraryFolder> folders{shown(FolderKind::patient, "A. B."), shown(FolderKind::group, "Group")};
  const auto group = FolderFilter::of(FolderKind::group);
  EXPECT_EQ(currentFolderID(folders, folders[0].id, group, ""), folders[0].id);
  EXPECT_EQ(currentFolderID(folders, TolvaCore::Uuid::random(), group, ""), folders[1].id);
  EXPECT_EQ(currentFolderID(folders, TolvaCore::Uuid::random(), group, "nothing"), std::nullopt);
}

}  // namespace
}  // namespace tolva::AppModel

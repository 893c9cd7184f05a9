#include "TouchLibrary/LibraryHome.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::TouchLibrary;
using State = SessionRow::State;
using TolvaCore::FolderKind;
using TolvaCore::RecordingMode;
using TolvaCore::Uuid;

namespace {

RecentRecording recording(std::optional<std::string> title, std::string folder, State state = State::verified,
                          std::int64_t toCheck = 0, std::optional<double> progress = {}) {
  return RecentRecording(Uuid::random(), std::move(title), std::move(folder), RecordingMode::session,
                         TolvaCore::Date{800'000'000}, 3720, state, toCheck, progress);
}

LibraryFolderItem folder(std::string name, FolderKind kind = FolderKind::general, std::string code = "",
                         bool isDefault = false) {
  return {Uuid::random(), kind, std::move(name), std::move(code), 3, isDefault};
}

std::vector<std::string> names(const LibraryHomeState& state, const std::string& search) {
  std::vector<std::string> found;
  for (const auto& r : LibrarySearch(search).recent(state)) found.push_back("r:" + r.title.value_or("-"));
  for (const auto& f : LibrarySearch(search).folders(state)) found.push_back("f:" + f.name);
  return found;
}

}  // namespace

TEST(LibrarySearchTest, MatchesTitlesAndFolderNamesIgnoringCaseNotAccents) {
  const LibraryHomeState state{{recording("Intake", "Dana"), recording(std::nullopt, "Smith family"),
                                recording("Café notes", "Team")},
                               {folder("Introductions"), folder("Smith family", FolderKind::patient, "SF"),
                                folder("Dana", FolderKind::patient, "DK")},
                               false};
  using V = std::vector<std::string>;
  const struct {
    const char* search;
    V found;
  } cases[] = {
      {"   ", V{"r:Intake", "r:-", "r:Café notes", "f:Introductions", "f:Smith family", "f:Dana"}},
      {"  smi  ", V{"r:-", "f:Smith family"}},
      {"INT", V{"r:Intake", "f:Introductions"}},
      {"cafe", V{}},
      {"café", V{"r:Café notes"}},
      {"DK", V{}},  // a display code is not searched
      {"\tteam ", V{"r:Café notes"}},
  };
  for (const auto& c : cases) EXPECT_EQ(names(state, c.search), c.found) << "[" << c.search << "]";
  // A line break is not trimmed away: it must be found as typed.
  EXPECT_EQ(names(state, "int\n"), V{});
}

TEST(LibrarySearchTest, ContentFailureFirstThenListsElseEmpty) {
  EXPECT_EQ(LibrarySearch::content({{recording("a", "b")}, {}, true}), HomeContent::failure);
  EXPECT_EQ(LibrarySearch::content({{}, {folder("x")}, false}), HomeContent::lists);
  EXPECT_EQ(LibrarySearch::content({}), HomeContent::emptyLibrary);
}

TEST(RecentRowTest, BlankTitlesAreNoneAndTheDateTakesTheFirstLine) {
  EXPECT_EQ(recording(" \n\t ", "F").title, std::nullopt);
  EXPECT_EQ(recording("  Intake ", "F").title, "  Intake ");
  EXPECT_EQ(HomeTexts::recentFacts(recording(std::nullopt, "F"), "Mon 10:00"),
            (std::vector<std::string>{"Therapy session", "1 hr, 2 min"}));
  EXPECT_EQ(HomeTexts::recentFacts(recording("Intake", "F"), "Mon 10:00"),
            (std::vector<std::string>{"Therapy session", "Mon 10:00", "1 hr, 2 min"}));
}

TEST(RecentRowTest, StateTags) {
  using Tone = StateTagText::Tone;
  const struct {
    RecentRecording recording;
    std::optional<StateTagText> tag;
  } cases[] = {
      {recording("a", "f", State::processing), StateTagText{"Transcribing", Tone::neutral}},
      {recording("a", "f", State::processing, 0, 0.42), StateTagText{"Transcribing 42%", Tone::neutral}},
      {recording("a", "f", State::waitingForTranscript), StateTagText{"Waiting for the transcript", Tone::neutral}},
      {recording("a", "f", State::toReview, 3), StateTagText{"3 to check", Tone::attention}},
      {recording("a", "f", State::toReview, 0), std::nullopt},
      {recording("a", "f", State::verified, 2), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(HomeTexts::recentTag(c.recording), c.tag);
}

TEST(FolderRowTest, DetailAndBadgeByKind) {
  EXPECT_EQ(HomeTexts::folderDetail(folder("Dana", FolderKind::patient, "DK", true)), "Patient file · 3 recordings");
  EXPECT_EQ(HomeTexts::folderDetail(folder("Recordings", FolderKind::general, "", true)), "3 not filed");
  EXPECT_EQ(HomeTexts::folderDetail(folder("Team", FolderKind::group)), "3 recordings");
  EXPECT_EQ(HomeTexts::folderBadgeSymbol(folder("Recordings", FolderKind::general, "", true)), "tray");
  EXPECT_EQ(HomeTexts::folderBadgeSymbol(folder("Other")), "folder");
}

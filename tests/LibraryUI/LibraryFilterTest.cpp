#include "LibraryFixtures.hpp"
#include "LibraryUI/LibraryFilter.hpp"
#include "LibraryUI/LibrarySyncStatus.hpp"

#include <gtest/gtest.h>

namespace tolva::LibraryUI::Testing {
namespace {

std::vector<std::string> titles(const std::vector<LibraryRecording>& list) {
  std::vector<std::string> out;
  for (const auto& r : list) out.push_back(r.title);
  return out;
}

TEST(LibrarySearch, MatchesEveryWordIgnoringCaseAndDiacritics) {
  const auto r = recording("Séance with Zoë", 0);
  const std::optional<std::string> folderName = "Família Ødegård";
  struct Case {
    const char* search;
    bool matches;
  };
  const Case cases[] = {
      {"", true},
      {" \t\n\u2003", true},         // only whitespace, an em space included
      {"SEANCE", true},              // capitals find small letters, e finds é
      {"séance", true},
      {"se\u0301ance", true},        // a combining accent in the search
      {"zoe familia", true},         // one word in the title, one in the folder name
      {"familia zoe", true},         // in any order
      {"ance séan", true},           // overlapping words
      {"with with", true},           // a repeated word
      {"zoe  \n  with", true},       // repeated whitespace between words
      {"zoe missing", false},        // the first word found does not save the second
      {"zoë famil", true},
      {"zoe\u00A0familia", true},    // a no-break space separates words too
      {"Zoë Família", true},
      {"with Família", true},
      {"zoefamilia", false},         // no word spans title and folder name
      {"zoë fam", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LibraryFilter::matches(r, c.search, folderName), c.matches) << c.search;
  }
  // Without a folder name only the title is searched.
  EXPECT_FALSE(LibraryFilter::matches(r, "familia", std::nullopt));
  EXPECT_TRUE(LibraryFilter::matches(r, "zoe", std::nullopt));
}

TEST(LibrarySearch, AFolderWordFindsEveryRecordingOfThatFolder) {
  const auto couple = folder("Couple Berger");
  const auto other = folder("Weekly group");
  const std::vector<LibraryRecording> all{recording("Intake", 10, couple.id), recording("Follow-up", 20, couple.id),
                                          recording("Berger notes", 30), recording("Session", 40, other.id)};
  EXPECT_EQ(titles(LibraryFilter::recordings(all, LibrarySection::all(), "berger", {couple, other})),
            (std::vector<std::string>{"Berger notes", "Follow-up", "Intake"}));
  EXPECT_EQ(titles(LibraryFilter::recordings(all, LibrarySection::all(), "couple", {couple, other})),
            (std::vector<std::string>{"Follow-up", "Intake"}));
  // Two folders with one id: the first one's name is searched.
  auto twin = couple;
  twin.name = "Twin";
  EXPECT_TRUE(LibraryFilter::recordings(all, LibrarySection::all(), "twin", {couple, twin}).empty());
}

TEST(LibraryList, SortsNewestFirstAndKeepsTheGivenOrderOfEqualDates) {
  const std::vector<LibraryRecording> all{recording("morning", 1000), recording("same day B", 5000),
                                          recording("latest", 9000), recording("same day A", 5000),
                                          recording("same day C", 5000)};
  EXPECT_EQ(titles(LibraryFilter::recordings(all, LibrarySection::all(), "", {})),
            (std::vector<std::string>{"latest", "same day B", "same day A", "same day C", "morning"}));
  EXPECT_EQ(titles(LibraryFilter::recordings(all, LibrarySection::all(), "same", {})),
            (std::vector<std::string>{"same day B", "same day A", "same day C"}));
}

TEST(LibraryList, SectionsHoldTheirRecordingsAndCountIgnoresTheSearch) {
  const auto f = folder("Folder");
  const auto gone = TolvaCore::Uuid::random();
  const std::vector<LibraryRecording> all{
      recording("waiting", 1, f.id, {Status::Waiting{}}),
      recording("running", 2, std::nullopt, {Status::Transcribing{0.5}}),
      recording("running, no share", 3, std::nullopt, {Status::Transcribing{}}),
      recording("elsewhere", 4, gone, {Status::WaitingForAnotherDevice{}}),
      recording("check none left", 5, f.id, {Status::ToCheck{0}}),
      recording("check three", 6, std::nullopt, {Status::ToCheck{3}}),
      recording("ready", 7, f.id, {Status::Ready{}}),
  };
  struct Case {
    LibrarySection section;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {LibrarySection::all(),
       {"ready", "check three", "check none left", "elsewhere", "running, no share", "running", "waiting"}},
      {LibrarySection::toCheck(), {"check three", "check none left"}},
      {LibrarySection::transcribing(), {"elsewhere", "running, no share", "running", "waiting"}},
      {LibrarySection::folder(f.id), {"ready", "check none left", "waiting"}},
      // A section whose folder is gone still holds the recordings with its id.
      {LibrarySection::folder(gone), {"elsewhere"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(titles(LibraryFilter::recordings(all, c.section, "", {f})), c.titles);
    EXPECT_EQ(LibraryFilter::count(all, c.section), static_cast<std::int64_t>(c.titles.size()));
  }
  // The search narrows the list, never the count.
  EXPECT_EQ(titles(LibraryFilter::recordings(all, LibrarySection::toCheck(), "three", {f})),
            std::vector<std::string>{"check three"});
  EXPECT_EQ(LibraryFilter::count(all, LibrarySection::toCheck()), 2);
}

TEST(LibraryList, AnEmptyLibraryShowsAndCountsNothing) {
  for (const auto& section : LibrarySection::fixedSections) {
    EXPECT_TRUE(LibraryFilter::recordings({}, section, "", {}).empty());
    EXPECT_TRUE(LibraryFilter::recordings({}, section, "anything", {folder("A")}).empty());
    EXPECT_EQ(LibraryFilter::count({}, section), 0);
  }
  EXPECT_EQ(LibrarySection::fixedSections[0], LibrarySection::all());
  EXPECT_EQ(LibrarySection::fixedSections[1], LibrarySection::toCheck());
  EXPECT_EQ(LibrarySection::fixedSections[2], LibrarySection::transcribing());
}

TEST(LibraryValues, StatusesCompareByCaseAndPayload) {
  using S = Status;
  EXPECT_NE(S{S::Transcribing{}}, S{S::Transcribing{0.0}});
  EXPECT_EQ(S{S::Transcribing{0.25}}, S{S::Transcribing{0.25}});
  EXPECT_NE((LibrarySource{LibrarySource::App{"", false}}), LibrarySource{LibrarySource::Microphone{}});
  EXPECT_NE(LibrarySyncStatus{LibrarySyncStatus::Paused{LibrarySyncStatus::SyncPause::noConnection}},
            LibrarySyncStatus{LibrarySyncStatus::Paused{LibrarySyncStatus::SyncPause::signedOut}});
  EXPECT_FALSE(LibrarySyncStatus{}.hasSomethingToSay());
  EXPECT_TRUE(LibrarySyncStatus{LibrarySyncStatus::Syncing{0}}.hasSomethingToSay());

  auto r = recording("r", 0, std::nullopt, {S::ToCheck{0}});
  EXPECT_TRUE(r.needsCheck());
  EXPECT_FALSE(r.isInProgress());
  auto renamed = r;
  renamed.title = "other";
  EXPECT_NE(renamed, r);
  EXPECT_EQ(renamed.id, r.id);
}

}  // namespace
}  // namespace tolva::LibraryUI::Testing

#include "Modes/FolderInitials.hpp"
#include "Modes/NewFolderDraft.hpp"

#include <gtest/gtest.h>

using namespace tolva::Modes;
using namespace tolva::TolvaCore;

namespace {

const std::vector<FolderKind> everyKind = {FolderKind::patient, FolderKind::group, FolderKind::course,
                                           FolderKind::general};

NewFolderDraft patientNamed(std::string name) {
  NewFolderDraft draft(everyKind);
  draft.name = std::move(name);
  return draft;
}

}  // namespace

TEST(FolderInitialsTest, FirstCharactersOfTheFirstTwoWordsUpperCased) {
  const std::pair<std::string, std::string> cases[] = {
      {"blue river stone", "BR"},
      {"blue", "B"},
      {"  blue \n\t river  ", "BR"},
      {"blue\u2028river", "BR"},  // a line separator splits words too
      {"blue\u00A0river", "BR"},  // so does a no-break space
      {"", ""},
      {" \n ", ""},
      {"\u00DFerta mann", "SSM"},  // an initial that upper-cases to two letters
      {"e\u0301mile zola", "E\u0301Z"},  // the whole first character, with its accent
      {"\U0001F1E9\U0001F1EA team", "\U0001F1E9\U0001F1EAT"},
      {"\u0130stanbul irmak", "\u0130I"},
      {"van-der berg", "VB"},  // only white space splits
  };
  for (const auto& [name, initials] : cases) EXPECT_EQ(folderInitials(name), initials) << name;
}

TEST(NewFolderDraftTest, ANewDraftChoosesTheFirstOfferedKind) {
  const NewFolderDraft draft({FolderKind::group, FolderKind::general});
  EXPECT_EQ(draft.kind, FolderKind::group);
  EXPECT_EQ(draft.name, "");
  EXPECT_EQ(draft.ownCode, "");
  EXPECT_FALSE(draft.hasOwnCode);
  EXPECT_EQ(draft.sessionType, SessionType::individual);

  NewFolderDraft offeringNothing({});
  EXPECT_EQ(offeringNothing.kind, FolderKind::general);
  offeringNothing.name = "Anything";
  EXPECT_FALSE(offeringNothing.canCreate());  // general is not among its kinds
}

TEST(NewFolderDraftTest, ANameThatIsNotBlankAndAnOfferedKindCanBeCreated) {
  const std::pair<std::string, bool> names[] = {
      {"", false}, {"   ", false}, {" \n\r\n\t ", false}, {"\u3000", false}, {"  Ada  ", true}, {"x", true}};
  for (const auto& [name, creatable] : names) EXPECT_EQ(patientNamed(name).canCreate(), creatable) << name;

  auto draft = patientNamed("Ada");
  draft.kinds = {FolderKind::general};
  EXPECT_FALSE(draft.canCreate());  // patient is no longer offered
  EXPECT_EQ(patientNamed("  Ada Lovelace \n").trimmedName(), "Ada Lovelace");
}

TEST(NewFolderDraftTest, APatientWithoutOwnCodeGetsTheInitials) {
  auto draft = patientNamed("blue river stone");
  EXPECT_EQ(draft.suggestedCode(), "BR");
  EXPECT_EQ(draft.codeText(), "BR");
  EXPECT_EQ(draft.code(), "BR");
  draft.name = "  blue  ";
  EXPECT_EQ(draft.code(), "B");
  draft.name = "stra\u00DFe";
  EXPECT_EQ(draft.code(), "S");
  draft.name = "\u00DF";
  EXPECT_EQ(draft.code(), "SS");  // longer than two characters can happen
}

TEST(NewFolderDraftTest, AnOwnCodeStaysOnceTyped) {
  auto draft = patientNamed("blue river");
  draft.setCodeText("P-017");
  draft.name = "green meadow";
  EXPECT_EQ(draft.codeText(), "P-017");
  EXPECT_EQ(draft.code(), "P-017");
  EXPECT_EQ(draft.suggestedCode(), "GM");

  draft.setCodeText("GM");  // equal to the suggestion, still the user's own
  EXPECT_TRUE(draft.hasOwnCode);
  draft.name = "red hill";
  EXPECT_EQ(draft.code(), "GM");

  draft.setCodeText("");
  EXPECT_EQ(draft.codeText(), "");
  EXPECT_EQ(draft.code(), "");  // empty, not the initials
}

TEST(NewFolderDraftTest, AnOwnCodeLosesSpacesAtItsEndsButKeepsLineBreaks) {
  auto draft = patientNamed("blue river");
  draft.setCodeText("  P 17 \t");
  EXPECT_EQ(draft.code(), "P 17");
  draft.setCodeText(" P17\n");
  EXPECT_EQ(draft.code(), "P17\n");
  EXPECT_EQ(draft.codeText(), " P17\n");  // the field shows what was typed
}

TEST(NewFolderDraftTest, OnlyPatientFoldersHaveACodeAndASessionType) {
  for (const auto kind : {FolderKind::group, FolderKind::course, FolderKind::general}) {
    auto draft = patientNamed("blue river");
    draft.sessionType = SessionType::family;
    draft.setCodeText("G1");
    draft.kind = kind;
    EXPECT_EQ(draft.code(), "") << rawValue(kind);
    EXPECT_EQ(draft.folderSessionType(), std::nullopt) << rawValue(kind);
    EXPECT_TRUE(draft.canCreate()) << rawValue(kind);
  }
  auto patient = patientNamed("blue river");
  patient.sessionType = SessionType::couple;
  EXPECT_EQ(patient.folderSessionType(), SessionType::couple);
}

#include "RecordFlowUI/FlowTexts.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace tolva::RecordFlowUI;
using tolva::RecordingControl::SessionRow;
using tolva::TolvaCore::FolderKind;
using tolva::TolvaCore::RecordingMode;
using Fact = SessionRow::Fact;

TEST(FlowTextsTest, ModeTitles) {
  EXPECT_EQ(modeTitle(RecordingMode::session), "Therapy session");
  EXPECT_EQ(modeTitle(RecordingMode::meeting), "Meeting");
  EXPECT_EQ(modeTitle(RecordingMode::lecture), "Lecture");
  EXPECT_EQ(modeTitle(RecordingMode::conversation), "Conversation");
}

TEST(FlowTextsTest, FactTextsRoundLengthsToWholeSeconds) {
  const struct {
    Fact fact;
    const char* text;
  } cases[] = {
      {{Fact::Length{119.5}}, "2 min"},  // 120 whole seconds
      {{Fact::Length{59.4}}, "0 min"},
      {{Fact::Length{3900}}, "1 hr, 5 min"},
      {{Fact::Length{7200}}, "2 hr"},
      {{Fact::Length{-4}}, "0 min"},
      {{Fact::Length{std::numeric_limits<double>::quiet_NaN()}}, "0 min"},
      {{Fact::ToCheck{0}}, "0 to check"},
      {{Fact::MarkedMoments{3}}, "3 marked moments"},
      {{Fact::AudioDeletesIn{23}}, "the recording is deleted in 23 days"},
      {{Fact::Preparing{}}, "the transcript is being prepared"},
      {{Fact::TranscriptOnly{}}, "transcript only, the recording was deleted"},
  };
  for (const auto& c : cases) EXPECT_EQ(factText(c.fact), c.text) << c.text;
}

TEST(FlowTextsTest, DeletionWarningIsSingularForExactlyOne) {
  EXPECT_EQ(deletionWarning(1, LibraryReach::thisDevice),
            "The recording and its transcript are removed from this phone for good. This cannot be undone.");
  for (std::int64_t count : {0, 2}) {
    EXPECT_EQ(deletionWarning(count, LibraryReach::thisDevice),
              "The recordings and their transcripts are removed from this phone for good. This cannot be undone.");
    EXPECT_NE(deletionWarning(count, LibraryReach::iCloud).find("where they sync"), std::string::npos);
  }
  EXPECT_NE(deletionWarning(1, LibraryReach::iCloud).find("if it syncs"), std::string::npos);
}

TEST(FlowTextsTest, KeepingFootnoteByFolderKindYearsAndReach) {
  const std::string general =
      "A folder holds any kind of recording. Recordings and transcripts are kept until you delete them.";
  const std::string local = "Everything is stored on this device only.";
  const std::string synced =
      "Recordings and transcripts sync through your iCloud, encrypted with a key that only your devices hold.";
  EXPECT_EQ(keepingFootnote(FolderKind::general, 7, LibraryReach::thisDevice), general);
  EXPECT_EQ(keepingFootnote(FolderKind::general, std::nullopt, LibraryReach::iCloud), general);
  EXPECT_EQ(keepingFootnote(FolderKind::group, 7, LibraryReach::thisDevice), local);
  EXPECT_EQ(keepingFootnote(FolderKind::course, 7, LibraryReach::iCloud), synced);
  EXPECT_EQ(keepingFootnote(FolderKind::patient, std::nullopt, LibraryReach::thisDevice), local);
  EXPECT_EQ(keepingFootnote(FolderKind::patient, 7, LibraryReach::thisDevice),
            "Transcripts are kept for 7 years after the last session. " + local);
  EXPECT_EQ(keepingFootnote(FolderKind::patient, 7, LibraryReach::iCloud),
            "Transcripts are kept for 7 years after the last session. " + synced);
}

TEST(FlowTextsTest, FactLineJoinsAtMostFive) {
  EXPECT_EQ(factLine({}), "");
  EXPECT_EQ(factLine({"a"}), "a");
  EXPECT_EQ(factLine({"a", "b", "c"}), "a \u00B7 b \u00B7 c");
  EXPECT_EQ(factLine({"1", "2", "3", "4", "5", "6"}), "1 \u00B7 2 \u00B7 3 \u00B7 4 \u00B7 5");
}

TEST(FlowTextsTest, LanguageNameOrTheCodeItself) {
  EXPECT_EQ(languageName("he"), "Hebrew");
  EXPECT_EQ(languageName("en"), "English");
  EXPECT_EQ(languageName("qqz"), "qqz");
}

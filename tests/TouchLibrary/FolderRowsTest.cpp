#include "TouchLibrary/FolderRows.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::TouchLibrary;
using Fate = SessionRow::AudioFate;
using State = SessionRow::State;
using Tone = StateTagText::Tone;
using TolvaCore::FolderKind;
using TolvaCore::RecordingMode;
using TolvaCore::Uuid;

namespace {

SessionRow row(std::optional<std::string> title, State state, std::int64_t toCheck = 0, std::int64_t marked = 0,
               Fate audio = {Fate::Kept{}}, std::optional<RecordingMode> mode = {}, std::optional<std::int64_t> people = {},
               bool imported = false) {
  return SessionRow(Uuid::random(), std::move(title), TolvaCore::Date{800'000'000}, 3720, state, toCheck, marked, audio,
                    mode, people, imported);
}

RowTexts texts(const SessionRow& r, bool plain) { return RowTexts::of(r, plain, "Mon 07/05/2026", "07/05/2026, 10:00"); }

}  // namespace

TEST(SessionRowTextsTest, FoldersOfOneKindShowStateAndFacts) {
  const struct {
    const char* what;
    SessionRow row;
    RowTexts expected;
  } cases[] = {
      {"titled, to review: date and time first, then two facts", row("Intake", State::toReview, 3, 2),
       {"Intake", StateTagText{"To review", Tone::attention}, "07/05/2026, 10:00 · 1 hr, 2 min · 3 to check"}},
      {"untitled: the date is the title, three facts", row(std::nullopt, State::toReview, 3, 2),
       {"Mon 07/05/2026", StateTagText{"To review", Tone::attention}, "1 hr, 2 min · 3 to check · 2 marked moments"}},
      {"verified, sound kept: only the length", row(std::nullopt, State::verified),
       {"Mon 07/05/2026", StateTagText{"Verified", Tone::done}, "1 hr, 2 min"}},
      {"processing", row("a", State::processing),
       {"a", StateTagText{"Processing", Tone::neutral}, "07/05/2026, 10:00 · 1 hr, 2 min · the transcript is being prepared"}},
  };
  for (const auto& c : cases) EXPECT_EQ(texts(c.row, false), c.expected) << c.what;
}

TEST(SessionRowTextsTest, PlainFoldersShowModePeopleAndImport) {
  const struct {
    const char* what;
    SessionRow row;
    RowTexts expected;
  } cases[] = {
      {"conversation with people, titled, imported",
       row("Talk", State::toReview, 2, 0, {Fate::Kept{}}, RecordingMode::conversation, 3, true),
       {"Talk", StateTagText{"2 to check", Tone::attention}, "Conversation · 3 people · Mon 07/05/2026 · 1 hr, 2 min · imported"}},
      {"to review with nothing to check: no tag",
       row(std::nullopt, State::toReview, 0, 0, {Fate::Kept{}}, RecordingMode::meeting, 3),
       {"Mon 07/05/2026", std::nullopt, "Meeting · 1 hr, 2 min"}},
      {"verified: no tag", row(std::nullopt, State::verified, 0, 0, {Fate::Deleted{}}),
       {"Mon 07/05/2026", std::nullopt, "1 hr, 2 min"}},
      {"processing says transcribing", row(std::nullopt, State::processing),
       {"Mon 07/05/2026", StateTagText{"Transcribing", Tone::neutral}, "1 hr, 2 min"}},
  };
  for (const auto& c : cases) EXPECT_EQ(texts(c.row, true), c.expected) << c.what;
}

TEST(FolderTextsTest, WordingByKind) {
  using RecordingControl::FolderScreenState;
  const auto rows = std::vector<SessionRow>{row("a", State::verified), row("b", State::verified)};
  const auto of = [&](FolderKind kind, TolvaCore::SessionType type = TolvaCore::SessionType::individual) {
    return FolderTexts::of(FolderScreenState{{Uuid::random(), kind, "F", "F"}, type, rows, 7},
                           RecordFlowUI::LibraryReach::thisDevice);
  };
  EXPECT_EQ(of(FolderKind::patient, TolvaCore::SessionType::couple).summary, "Couple therapy · 2 sessions");
  EXPECT_EQ(of(FolderKind::patient).start, "Start session");
  EXPECT_EQ(of(FolderKind::group).summary, "Group · 2 meetings");
  EXPECT_EQ(of(FolderKind::course).empty, "No lectures yet.");
  EXPECT_EQ(of(FolderKind::general).summary, "2 recordings · 2 hr, 4 min");
  EXPECT_EQ(of(FolderKind::general).import, "Import");
  EXPECT_EQ(of(FolderKind::patient).footnote,
            "Transcripts are kept for 7 years after the last session. Everything is stored on this device only.");
  EXPECT_EQ(deletionTitle(1), "Delete this recording?");
  EXPECT_EQ(deletionButton(3), "Delete 3 recordings");
}

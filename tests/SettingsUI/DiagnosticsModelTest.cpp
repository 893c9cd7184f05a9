#include "SettingsUI/DiagnosticsModel.hpp"
#include "SettingsUI/Samples/SampleDiagnostics.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolva::SettingsUI {
namespace {

namespace fs = std::filesystem;
using Kind = DiagnosticsPhase::Kind;

// Counts what it is asked and answers as told.
class ScriptedDiagnostics final : public DiagnosticsProviding {
 public:
  std::optional<PreparedDiagnostics> prepareReport(const std::string& note,
                                                   const std::optional<std::string>& reference) override {
    ++prepared;
    references.push_back(reference);
    if (!answers) return std::nullopt;
    return PreparedDiagnostics{reference.value_or("R-" + std::to_string(prepared)), "{\"note\":\"" + note + "\"}", 1, 0};
  }
  void sendReport(const PreparedDiagnostics& report) override {
    sentReports.push_back(report);
    if (failure) throw DiagnosticsSendError(*failure);
  }
  bool answers = true;
  std::optional<DiagnosticsFailure> failure;
  int prepared = 0;
  std::vector<std::optional<std::string>> references;
  std::vector<PreparedDiagnostics> sentReports;
};

class DiagnosticsModelTest : public testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("tolva-diagnostics-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  static unsigned mode(const fs::path& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode & 0777;
  }
  fs::path root;
  ScriptedDiagnostics service;
};

TEST_F(DiagnosticsModelTest, PreparedReportIsSavedPrivatelyUnderItsReference) {
  const auto folder = root / "reports";
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::all);  // as if left open by someone else
  DiagnosticsModel model(folder);
  EXPECT_EQ(model.phase().kind, Kind::preparing);
  EXPECT_FALSE(model.file());
  model.prepare(service);
  EXPECT_EQ(model.phase().kind, Kind::ready);
  ASSERT_TRUE(model.file());
  EXPECT_EQ(*model.file(), folder / "Tolva-diagnostics-R-1.json");
  EXPECT_EQ(mode(folder), 0700u);
  EXPECT_EQ(mode(*model.file()), 0600u);

  model.setNote("changed");
  model.prepare(service);
  EXPECT_EQ(service.references.back(), "R-1");
  EXPECT_EQ(*model.file(), folder / "Tolva-diagnostics-R-1.json");
  EXPECT_EQ(fs::file_size(*model.file()), model.report()->data.size());

  model.discardFile();
  EXPECT_FALSE(model.file());
  EXPECT_TRUE(fs::is_empty(folder));
  model.discardFile();  // nothing left: still fine
}

TEST_F(DiagnosticsModelTest, NoFileOutsideAPrivateFolderOrForAnUnsafeReference) {
  const auto link = root / "link";
  fs::create_directory_symlink(fs::temp_directory_path(), link);
  DiagnosticsModel throughLink(link);
  throughLink.prepare(service);
  EXPECT_EQ(throughLink.phase().kind, Kind::ready);
  EXPECT_FALSE(throughLink.file());

  for (const char* reference : {"../escape", "a/b", "", ".hidden"}) EXPECT_FALSE(reportFileName(reference)) << reference;
  EXPECT_EQ(reportFileName("SD-7KQ4-M2XP"), "Tolva-diagnostics-SD-7KQ4-M2XP.json");
}

TEST_F(DiagnosticsModelTest, PhasesOfPreparingAndSending) {
  DiagnosticsModel model(root);
  model.send(service);  // preparing: nothing happens
  EXPECT_TRUE(service.sentReports.empty());
  EXPECT_FALSE(model.canSend());

  model.prepare(service);
  service.failure = DiagnosticsFailure::tooMany;
  model.send(service);
  EXPECT_EQ(model.phase(), (DiagnosticsPhase{Kind::failed, DiagnosticsFailure::tooMany}));
  EXPECT_TRUE(model.canSend());
  model.prepare(service);  // a failure note stays after preparing again
  EXPECT_EQ(model.phase().kind, Kind::failed);

  service.failure.reset();
  model.send(service);
  EXPECT_EQ(model.phase().kind, Kind::sent);
  EXPECT_EQ(service.sentReports.back().reference, "R-1");
  const int asked = service.prepared;
  model.prepare(service);
  model.send(service);
  EXPECT_EQ(service.prepared, asked);
  EXPECT_EQ(model.phase().kind, Kind::sent);
}

TEST_F(DiagnosticsModelTest, NothingPreparedKeepsTheEarlierReportAndBlocksSending) {
  DiagnosticsModel model(root);
  model.prepare(service);
  service.answers = false;
  model.prepare(service);
  EXPECT_EQ(model.phase().kind, Kind::unavailable);
  EXPECT_TRUE(model.report());
  EXPECT_TRUE(model.file());
  // The send control follows what `send` does: nothing in this phase.
  EXPECT_FALSE(model.canSend());
  model.send(service);
  EXPECT_TRUE(service.sentReports.empty());
}

TEST_F(DiagnosticsModelTest, NoteIsCutAtFiveHundredCharacters) {
  DiagnosticsModel model(root);
  model.setNote(std::string(501, 'a'));
  EXPECT_EQ(model.note(), std::string(500, 'a'));
  model.setNote(std::string(500, 'b'));
  EXPECT_EQ(model.note().size(), 500u);
  std::string flags;
  for (int i = 0; i < 501; ++i) flags += "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";  // one character, two scalars
  model.setNote(flags);
  EXPECT_EQ(model.note().size(), 500u * 8);
}

TEST(DiagnosticsHero, WorksWhileSendingAndIsAchievedOnceSent) {
  using TolvaUI::HeroActivity;
  for (const auto& [kind, activity] : {std::pair{Kind::preparing, HeroActivity::none},
                                       std::pair{Kind::ready, HeroActivity::none},
                                       std::pair{Kind::sending, HeroActivity::working},
                                       std::pair{Kind::sent, HeroActivity::achieved},
                                       std::pair{Kind::failed, HeroActivity::none},
                                       std::pair{Kind::unavailable, HeroActivity::none}})
    EXPECT_EQ(heroActivity(kind), activity) << static_cast<int>(kind);
}

TEST(ReportText, InvalidBytesBecomeReplacementCharacters) {
  EXPECT_EQ(reportText({"R", "a\xFFz", 0, 0}), "a\xEF\xBF\xBDz");
  EXPECT_EQ(reportText({"R", "", 0, 0}), "");
}

}  // namespace
}  // namespace tolva::SettingsUI

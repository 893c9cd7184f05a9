#include "MacShell/NoticeTexts.hpp"

#include <gtest/gtest.h>

#include <set>

namespace tolva::MacShell {
namespace {

TEST(NoticeTextsTest, ImportFailedJoinsTheNamesAsTheLocaleListsThem) {
  struct Case {
    std::vector<std::string> names;
    std::string locale;
    std::string joined;
  };
  const std::vector<Case> cases{
      {{"a.m4a"}, "en", "a.m4a"},
      {{"a.m4a", "b.wav"}, "en", "a.m4a and b.wav"},
      {{"a.m4a", "b.wav", "c.mov"}, "en", "a.m4a, b.wav, and c.mov"},
      {{"a.m4a", "b.wav", "c.mov"}, "de", "a.m4a, b.wav und c.mov"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(conjunctiveList(c.names, c.locale), c.joined) << c.locale << " " << c.names.size();
    // The sentence keeps its two literal pieces around the list, nothing else.
    EXPECT_EQ(importFailedText(c.names, c.locale).message,
              "Tolva could not read sound from: " + c.joined + ". The other files were imported.");
  }
  EXPECT_EQ(importFailedText({"x"}).title, "Some files were not imported");
}

TEST(NoticeTextsTest, EveryNoticeHasItsOwnTitleAndAMessage) {
  using AppModel::Notice;
  const std::vector<Notice> all{Notice::notAvailableYet, Notice::fileNotReadable,  Notice::importFailed,
                                Notice::setupFailed,     Notice::recordingNotSaved, Notice::saveFailed,
                                Notice::soundDeleted,    Notice::soundInICloudOnly, Notice::recordingStoppedForSpace};
  std::set<std::string> titles;
  for (const auto notice : all) {
    const auto text = noticeText(notice);
    EXPECT_FALSE(text.message.empty()) << text.title;
    titles.insert(text.title);
  }
  EXPECT_EQ(titles.size(), all.size());
  // Both models' "not saved" notice read alike; desktop wording throughout.
  EXPECT_EQ(noticeText(Notice::recordingNotSaved), recordingNotSavedText());
  EXPECT_EQ(noticeText(Notice::soundInICloudOnly).title, "The recording is not on this computer yet");
  EXPECT_EQ(noLanguagePackText().title, "No language pack on this computer");
}

TEST(NoticeTextsTest, EachDesktopNoticeReadsItsOwnCase) {
  using MacApp::MacNotice;
  EXPECT_EQ(macNoticeText(MacNotice::importFailed({"a.m4a", "b.wav"})), importFailedText({"a.m4a", "b.wav"}));
  EXPECT_EQ(macNoticeText(MacNotice::noLanguagePack()), noLanguagePackText());
  EXPECT_EQ(macNoticeText(MacNotice::recordingNotSaved()), noticeText(AppModel::Notice::recordingNotSaved));
  EXPECT_EQ(macNoticeText(MacNotice::exportFailed()).title, "The recording could not be exported");
  EXPECT_EQ(macNoticeText(MacNotice::noRecordingToExport()).title, "The recording is no longer on this computer");
}

}  // namespace
}  // namespace tolva::MacShell

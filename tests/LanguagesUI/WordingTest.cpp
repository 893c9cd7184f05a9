#include "LanguagePacks/PackCatalog.hpp"
#include "LanguagesUI/LanguageNames.hpp"
#include "LanguagesUI/LanguageRowWording.hpp"
#include "LanguagesUI/LanguagesWording.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolva;
using namespace tolva::LanguagesUI;
namespace Catalog = LanguagePacks::PackCatalog;
using S = PackRowStatus;
using SettingsUI::DownloadStop;
using SettingsUI::NotEnoughSpace;

TEST(LanguageNames, OwnNamesLocaleNamesAndLists) {
  EXPECT_EQ(ownName("de"), "Deutsch");
  EXPECT_EQ(ownName("pt-BR"), "Português (Brasil)");
  EXPECT_EQ(ownName("he"), "עברית");
  EXPECT_EQ(ownName("qx"), "Qx");
  EXPECT_EQ(nameIn("de", "en"), "German");
  EXPECT_EQ(nameIn("he", "de"), "Hebräisch");
  EXPECT_EQ(languageOfLocale("de_CH"), "de");
  EXPECT_EQ(languageOfLocale("C"), "en");
  EXPECT_EQ(languageOfLocale(""), "en");
  EXPECT_EQ(conjunctionList({"English", "French", "German"}, "en"), "English, French, and German");
  EXPECT_EQ(conjunctionList({"English"}, "en"), "English");
}

TEST(LanguageRowWording, PackLineNamesThePackAndTheDefault) {
  const auto german = PackOffer::of("de", Catalog::all());
  const auto hebrew = PackOffer::of("he", Catalog::all());
  EXPECT_EQ(packLine(german, false, "en"), "Multilingual model");
  EXPECT_EQ(packLine(german, true, "en"), "Multilingual model · default");
  EXPECT_EQ(packLine(hebrew, false, "en"), "Dedicated Hebrew model");
  EXPECT_EQ(packLine(hebrew, true, "en"), "Dedicated Hebrew model · default");
  EXPECT_EQ(awaitedLine(german, "en"), std::nullopt);
  const auto announced = PackOffer::of("he", {Catalog::makeHebrew(std::nullopt), Catalog::multilingual()});
  EXPECT_EQ(awaitedLine(announced, "en"), "A dedicated Hebrew model is not available yet");
}

TEST(LanguageRowWording, SpeedTextFollowsTheUnroundedFigure) {
  struct Case {
    double minutes;
    bool measured;
    const char* text;
  };
  for (const auto& c : {
           Case{60, true, "On this computer: about 60 minutes to transcribe an hour. Long recordings take a while."},
           Case{20, true, "On this computer: about 20 minutes to transcribe an hour"},
           Case{60.5, true, "On this computer: about 60 minutes to transcribe an hour, longer than the recording itself."},
           Case{7.2, true, "On this computer: about 8 minutes to transcribe an hour"},
           Case{90, false, "On this computer: up to about 90 minutes to transcribe an hour"},
           Case{std::nan(""), true, "On this computer: about 1 minutes to transcribe an hour"},
       }) {
    EXPECT_EQ(packSpeedText({c.minutes, c.measured}), c.text) << c.minutes;
  }
}

TEST(LanguageRowWording, StatusLinesPerState) {
  const SettingsUI::PackDownloadProgress noPace{0.3, 1'000'000'000, std::nullopt};
  struct Case {
    S status;
    std::optional<StatusLine> line;
  };
  for (const auto& c : {
           Case{{S::Available{5}}, std::nullopt},
           Case{{S::Downloading{noPace}}, StatusLine{"Working out the time left…", false, true}},
           Case{{S::Paused{noPace}}, StatusLine{"Paused"}},
           Case{{S::DownloadFailed{NotEnoughSpace{2'100'000'000, -20}}},
                StatusLine{"Needs 2.1 GB of free space, and Zero KB is free. Free up space on this computer, then try "
                           "again.",
                           true}},
           Case{{S::DownloadFailed{NotEnoughSpace{2'100'000'000, 300'000'000}}},
                StatusLine{"Needs 2.1 GB of free space, and 300.0 MB is free. Free up space on this computer, then "
                           "try again.",
                           true}},
           Case{{S::DownloadFailed{DownloadStop::noConnection}}, StatusLine{"There is no internet connection", true}},
           Case{{S::DownloadFailed{DownloadStop::failed}}, StatusLine{"The download did not finish", true}},
           Case{{S::DownloadFailed{DownloadStop::cancelled}}, StatusLine{"The download did not finish", true}},
           Case{{S::Preparing{}}, StatusLine{"Preparing for this computer. This can take several minutes."}},
           Case{{S::NeedsPreparation{}},
                StatusLine{"Has to be prepared for this computer once before use. This takes a few minutes."}},
           Case{{S::PreparationFailed{}}, StatusLine{"The preparation did not finish", true}},
           Case{{S::Installed{}}, std::nullopt},
           Case{{S::Unavailable{}}, std::nullopt},
       }) {
    EXPECT_EQ(statusLine(c.status), c.line) << c.status.value.index();
  }
}

TEST(LanguageRowWording, TrailingPartPerStateDetailAndPause) {
  using A = RowTrailing::Action;
  const SettingsUI::PackDownloadProgress progress{0.426, 10, std::nullopt};
  struct Case {
    S status;
    bool detail;
    bool canPause;
    RowTrailing trailing;
  };
  for (const auto& c : {
           Case{{S::Available{1'640'000'000}}, true, true,
                {.button = "Download", .action = A::download, .sizeLine = "1.6 GB"}},
           Case{{S::Available{}}, false, true, {.button = "Download", .action = A::download}},
           Case{{S::Downloading{progress}}, true, true, {.text = "43%", .showsPause = true, .showsCancel = true}},
           Case{{S::Downloading{progress}}, true, false, {.text = "43%", .showsCancel = true}},
           Case{{S::Downloading{progress}}, false, true, {.text = "43%"}},
           Case{{S::Paused{progress}}, true, true, {.button = "Resume", .action = A::download, .showsCancel = true}},
           Case{{S::Paused{progress}}, false, true, {.text = "Paused"}},
           Case{{S::DownloadFailed{DownloadStop::failed}}, false, true, {.button = "Try again", .action = A::download}},
           Case{{S::Preparing{}}, true, true, {.text = "Preparing"}},
           Case{{S::Preparing{0.5}}, false, true, {.text = "50%"}},
           Case{{S::NeedsPreparation{}}, false, true, {.button = "Prepare", .action = A::prepare}},
           Case{{S::PreparationFailed{}}, true, true, {.button = "Try again", .action = A::prepare}},
           Case{{S::Installed{}}, true, true, {.text = "Installed", .isConfirmed = true}},
           Case{{S::Unavailable{}}, true, true, {.text = "Not available yet"}},
       }) {
    EXPECT_EQ(rowTrailing(c.status, c.detail, c.canPause), c.trailing)
        << c.status.value.index() << " detail " << c.detail << " pause " << c.canPause;
  }
  EXPECT_FALSE(rowTrailing({S::Downloading{progress}}, false, true).isControl());
  EXPECT_TRUE(rowTrailing({S::Downloading{progress}}, true, false).isControl());
}

TEST(LanguageRowWording, ProgressBarOnlyWhileWorkingOnTheDetailRow) {
  const SettingsUI::PackDownloadProgress progress{0.4, 10, std::nullopt};
  EXPECT_EQ(rowProgress({S::Downloading{progress}}, true), (RowProgress{0.4, "Download progress"}));
  EXPECT_EQ(rowProgress({S::Paused{progress}}, true), (RowProgress{0.4, "Download progress"}));
  EXPECT_EQ(rowProgress({S::Preparing{}}, true), (RowProgress{std::nullopt, "Preparation progress"}));
  EXPECT_EQ(rowProgress({S::Downloading{progress}}, false), std::nullopt);
  EXPECT_EQ(rowProgress({S::NeedsPreparation{}}, true), std::nullopt);
}

TEST(LanguagesWording, ChoicesForNewRecordingsKeepTheCurrentOne) {
  const std::vector<LanguageCode> offered{"he", "en", "ar"};
  struct Case {
    std::vector<LanguageCode> installed;
    const char* current;
    std::vector<LanguageCode> choices;
  };
  for (const auto& c : {Case{{}, "he", {}}, Case{{"en"}, "he", {"he", "en"}}, Case{{"en", "ar"}, "en", {"en", "ar"}},
                        Case{{"ar"}, "fr", {"ar"}}}) {
    EXPECT_EQ(recordingChoices(offered, c.installed, LanguageCode(c.current)), c.choices) << c.current;
  }
}

TEST(LanguagesWording, RemovalNamesThePackAndEveryLanguageItServes) {
  EXPECT_EQ(packTitle(Catalog::hebrew(), "en"), "Dedicated Hebrew model");
  EXPECT_EQ(packTitle(Catalog::multilingual(), "en"), "Multilingual model");
  const auto dedicated = removalQuestion(Catalog::hebrew(), {"he"}, "en");
  EXPECT_EQ(dedicated.title, "Remove the dedicated Hebrew model?");
  EXPECT_EQ(dedicated.message, "You will not be able to transcribe Hebrew until you download it again. Recordings "
                               "and transcripts stay on this computer.");
  EXPECT_EQ(dedicated.confirm, "Remove from this computer");
  const auto shared = removalQuestion(Catalog::multilingual(), {"en", "fr", "de"}, "en");
  EXPECT_EQ(shared.title, "Remove the multilingual model?");
  EXPECT_EQ(shared.message, "You will not be able to transcribe English, French, and German until you download it "
                            "again. Recordings and transcripts stay on this computer.");
}

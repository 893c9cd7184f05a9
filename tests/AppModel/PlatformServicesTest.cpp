// The counted keep-awake, the rating milestones, the web pages, the
// acknowledgements and the launch hooks of a test program.
#include "AppModel/Acknowledgement.hpp"
#include "AppModel/ActivityAwake.hpp"
#include "AppModel/RatingPrompt.hpp"
#include "Platform/Preferences/Preferences.hpp"
#include "Platform/SleepInhibitor/MemorySleepInhibitor.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace tolva::AppModel {
namespace {

TEST(ActivityAwakeTest, TheLockIsHeldFromTheFirstHoldToTheLastRelease) {
  const auto inhibitor = std::make_shared<Platform::MemorySleepInhibitor>();
  ActivityAwake awake(inhibitor);
  awake.release();  // without a hold
  EXPECT_EQ(awake.holders(), 0);
  EXPECT_EQ(inhibitor->heldCount(), 0);

  awake.hold();
  awake.hold();
  EXPECT_EQ(inhibitor->heldCount(), 1);
  awake.release();
  EXPECT_EQ(inhibitor->heldCount(), 1);
  awake.release();
  EXPECT_EQ(inhibitor->heldCount(), 0);
  awake.hold();
  EXPECT_EQ(inhibitor->heldCount(), 1);
  EXPECT_EQ(inhibitor->reasons(), (std::vector<std::string>(2, "Recording or transcribing")));
}

using Moment = RatingPrompt::Moment;

TEST(RatingPromptTest, MilestonesAskOncePerVersionAndNeverBelowTheLastOne) {
  struct Case {
    const char* what;
    Moment moment;
    std::optional<std::int64_t> asked;  // none: not asked
  };
  // Each step sees what the steps before it remembered.
  const std::vector<Case> steps{
      {"two approved", {2, "v1"}, std::nullopt},
      {"first launch", {5, "v1", true}, std::nullopt},
      {"busy", {5, "v1", false, true}, std::nullopt},
      {"suppressed", {5, "v1", false, false, true}, std::nullopt},
      {"no version", {5, ""}, std::nullopt},
      {"three on v1", {3, "v1"}, 3},
      {"ten on v1, asked already", {10, "v1"}, std::nullopt},
      {"five on v2, milestone 3 asked", {5, "v2"}, std::nullopt},
      {"ten on V1, a version differing in case", {10, "V1"}, 10},
      {"25 on v3 after the last milestone", {25, "v3"}, std::nullopt},
  };
  RatingPrompt prompt(std::make_shared<Platform::InMemoryPreferences>());
  for (const auto& step : steps) {
    EXPECT_EQ(prompt.milestone(step.moment), step.asked) << step.what;
    EXPECT_EQ(prompt.shouldAsk(step.moment), step.asked.has_value()) << step.what;
  }

  struct Reached {
    std::int64_t approved;
    std::optional<std::int64_t> milestone;
  };
  for (const auto& [approved, milestone] : {Reached{2, std::nullopt}, Reached{3, 3}, Reached{9, 3}, Reached{10, 10},
                                            Reached{25, 10}}) {
    const auto preferences = std::make_shared<Platform::InMemoryPreferences>();
    EXPECT_EQ(RatingPrompt(preferences).milestone({approved, "1.0"}), milestone) << approved;
  }
}

TEST(RatingPromptTest, AMomentThatDoesNotAskLeavesThePreferences) {
  const auto preferences = std::make_shared<Platform::InMemoryPreferences>();
  RatingPrompt prompt(preferences);
  EXPECT_FALSE(prompt.shouldAsk({10, "1.0", false, true}));
  EXPECT_EQ(preferences->value(RatingPrompt::lastVersionKey), std::nullopt);
  EXPECT_TRUE(prompt.shouldAsk({10, "1.0"}));
  EXPECT_EQ(preferences->value(RatingPrompt::lastVersionKey), TolvaCore::Json("1.0"));
  EXPECT_EQ(preferences->value(RatingPrompt::lastMilestoneKey), TolvaCore::Json(10));
}

TEST(WebsitePagesTest, HebrewPagesOnlyForTheHebrewLanguage) {
  EXPECT_EQ(WebsitePages::home("he_IL.UTF-8"), "https://tolva.app/tolva/he");
  EXPECT_EQ(WebsitePages::home("en_IL.UTF-8"), "https://tolva.app/tolva");
  EXPECT_EQ(WebsitePages::home("C"), "https://tolva.app/tolva");
  EXPECT_EQ(WebsitePages::page("privacy", "he"), "https://tolva.app/tolva/he/privacy");
  EXPECT_EQ(WebsitePages::page("terms", "heb_IL"), "https://tolva.app/tolva/terms");
}

TEST(AcknowledgementTest, TheListCreditsModelsAndLibrariesWithTheirLicences) {
  const auto& all = Acknowledgement::all();
  EXPECT_EQ(&all, &Acknowledgement::all());
  std::set<std::string> names;
  for (const auto& entry : all) {
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    EXPECT_FALSE(entry.notice.empty()) << entry.name;
    EXPECT_EQ(entry.links.size(), entry.licence == Acknowledgement::Licence::ccBy4 ? 3u : 1u) << entry.name;
    EXPECT_EQ(Acknowledgement::licenceNamed(Acknowledgement::displayName(entry.licence)), entry.licence);
  }
  EXPECT_EQ(std::count_if(all.begin(), all.end(),
                          [](const auto& entry) { return entry.licence == Acknowledgement::Licence::ccBy4; }),
            1);
  const auto openSSL = std::find_if(all.begin(), all.end(), [](const auto& entry) { return entry.name == "OpenSSL"; });
  ASSERT_NE(openSSL, all.end());
  EXPECT_NE(openSSL->notice.find("The OpenSSL Project Authors"), std::string::npos) << openSSL->notice;
  EXPECT_EQ(Acknowledgement::licenceNamed("Apache License 2.0"), Acknowledgement::Licence::apache2);
  EXPECT_EQ(Acknowledgement::licenceNamed("MIT"), std::nullopt);
}

TEST(AcknowledgementTest, TheNoticeIsTheCopyrightOfTheParagraphForAllFiles) {
  TempFolder temp;
  const auto file = temp.path() / "copyright";
  std::ofstream(file) << "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
                         "Upstream-Name: example\n\n"
                         "Files: debian/*\nCopyright: 2020 Packager\nLicense: MIT\n\n"
                         "Files: *\nCopyright: 2001-2023, Ada Author <ada@example.org>\n"
                         "\t   2010 Bo Builder\nLicense: LGPL-2.1+\n On Debian systems...\n\n"
                         "Files: src/other.c\nCopyright: 1999 Someone Else\n";
  EXPECT_EQ(debianCopyrightNotice(file), "2001-2023, Ada Author <ada@example.org>\n2010 Bo Builder");
  EXPECT_EQ(debianCopyrightNotice(temp.path() / "missing"), std::nullopt);
}

}  // namespace
}  // namespace tolva::AppModel

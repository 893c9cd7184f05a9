#include "Platform/Preferences/Preferences.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace tolva::Platform;
using tolva::TolvaCore::Json;
namespace fs = std::filesystem;

TEST(PreferencesTest, FilePreferencesSurviveANewInstanceAndStayPrivate) {
  TempFolder temp;
  const auto file = temp.path() / "Tolva" / "preferences.json";
  {
    FilePreferences preferences(file);
    preferences.setValue("setupCompleted", true);
    preferences.setValue("gone", 1);
    preferences.removeValue("gone");
  }
  FilePreferences again(file);
  EXPECT_EQ(again.value("setupCompleted"), Json(true));
  EXPECT_EQ(again.value("gone"), std::nullopt);
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(PreferencesTest, ADamagedFileStartsEmptyAndIsReplaced) {
  TempFolder temp;
  const auto file = temp.path() / "preferences.json";
  std::ofstream(file) << "{broken";
  FilePreferences preferences(file);
  EXPECT_EQ(preferences.value("anything"), std::nullopt);
  preferences.setValue("a", "b");
  EXPECT_EQ(FilePreferences(file).value("a"), Json("b"));
}

TEST(PreferencesTest, AFailedWriteKeepsTheOldValue) {
  TempFolder temp;
  std::ofstream(temp.path() / "blocker") << "";
  FilePreferences preferences(temp.path() / "blocker" / "preferences.json");
  EXPECT_THROW(preferences.setValue("a", 1), std::exception);
  EXPECT_EQ(preferences.value("a"), std::nullopt);
}

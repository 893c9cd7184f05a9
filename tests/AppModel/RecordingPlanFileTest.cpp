// The recording plan's file: what is written, and which files read back.
#include "AppModel/RecordingPlanFile.hpp"

#include "TolvaCore/Json.hpp"

#include <gtest/gtest.h>

namespace tolva::AppModel {
namespace {

using RecordingControl::RecordingPlan;
using TolvaCore::Json;
using TolvaCore::Uuid;

const Uuid planID = *Uuid::parse("6F1C2B0A-3D4E-4F50-8A1B-2C3D4E5F6A7B");
const Uuid folderID = *Uuid::parse("0A0B0C0D-1E1F-4A2B-9C3D-4E5F6A7B8C9D");

RecordingPlan fullPlan() {
  return {planID, folderID, "Dana K.", TolvaCore::RecordingMode::session, TolvaCore::SessionType::couple, "he", true, 2,
          "Second visit"};
}

// A file as the application writes one for `fullPlan`, before a change.
Json writtenFile() { return Json::parse(RecordingPlanFile::encode(fullPlan())); }

TEST(RecordingPlanFileTest, WritesNoFolderNameOrTitleAndLeavesOutAbsentOptionals) {
  const auto full = writtenFile();
  EXPECT_EQ(full, Json::parse(R"({"id":"6F1C2B0A-3D4E-4F50-8A1B-2C3D4E5F6A7B",
    "folderID":"0A0B0C0D-1E1F-4A2B-9C3D-4E5F6A7B8C9D","folderName":"","mode":"session","sessionType":"couple",
    "language":"he","isClinicalMaterial":true,"declaredParticipants":2,"title":""})"));
  auto expected = fullPlan();
  expected.folderName = "";
  expected.title = "";
  EXPECT_EQ(RecordingPlanFile::decode(RecordingPlanFile::encode(fullPlan())), expected);

  RecordingPlan bare{planID, RecordingPlanFile::noFolderID(), "", TolvaCore::RecordingMode::conversation,
                     std::nullopt, "xx-unknown", false, std::nullopt, ""};
  const auto text = RecordingPlanFile::encode(bare);
  EXPECT_FALSE(Json::parse(text).contains("sessionType"));
  EXPECT_FALSE(Json::parse(text).contains("declaredParticipants"));
  EXPECT_EQ(Json::parse(text)["folderID"], "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(RecordingPlanFile::decode(text), bare);  // the language is taken unchecked
  EXPECT_TRUE(RecordingPlanFile::hasNoFolder(bare));
  EXPECT_FALSE(RecordingPlanFile::hasNoFolder(fullPlan()));
}

TEST(RecordingPlanFileTest, ReadsFilesByTheKeyRules) {
  struct Case {
    const char* name;
    std::function<void(Json&)> change;
    bool reads;
  };
  const auto remove = [](const char* key) { return [key](Json& file) { file.erase(key); }; };
  const auto set = [](const char* key, Json value) { return [key, value](Json& file) { file[key] = value; }; };
  const Case cases[] = {
      {"as written", [](Json&) {}, true},
      {"null session type", set("sessionType", nullptr), true},
      {"null participant count", set("declaredParticipants", nullptr), true},
      {"a tenth key", set("recordedOn", "the other computer"), true},
      {"another id than its folder's", set("id", "11111111-2222-4333-8444-555555555555"), true},
      {"no id", remove("id"), false},
      {"no folder id", remove("folderID"), false},
      {"no folder name", remove("folderName"), false},
      {"no mode", remove("mode"), false},
      {"no language", remove("language"), false},
      {"no clinical flag", remove("isClinicalMaterial"), false},
      {"no title", remove("title"), false},
      {"a null title", set("title", nullptr), false},
      {"a mode with a capital", set("mode", "Session"), false},
      {"an unknown session type", set("sessionType", "group"), false},
      {"an id that is no UUID", set("id", "6F1C2B0A"), false},
      {"a clinical flag as text", set("isClinicalMaterial", "true"), false},
      {"a participant count as text", set("declaredParticipants", "2"), false},
      {"a fractional participant count", set("declaredParticipants", 2.5), false},
      {"a language as a number", set("language", 7), false},
  };
  for (const auto& c : cases) {
    auto file = writtenFile();
    c.change(file);
    EXPECT_EQ(RecordingPlanFile::decode(file.dump()).has_value(), c.reads) << c.name;
  }
  const auto absent = RecordingPlanFile::decode(
      [] {
        auto file = writtenFile();
        file["sessionType"] = nullptr;
        file.erase("declaredParticipants");
        return file.dump();
      }());
  ASSERT_TRUE(absent);
  EXPECT_EQ(absent->sessionType, std::nullopt);
  EXPECT_EQ(absent->declaredParticipants, std::nullopt);
  for (const char* text : {"", "not json", "[]", "\"plan\"", "{\"id\":"})
    EXPECT_FALSE(RecordingPlanFile::decode(text)) << text;
}

}  // namespace
}  // namespace tolva::AppModel

#include "SystemAudio/AudioProcessGrouping.hpp"
#include "SystemAudio/AudioProcessList.hpp"
#include "SystemAudio/SystemAudioError.hpp"

#include <gtest/gtest.h>

namespace tolva::SystemAudio {
namespace {

AudioProcess process(Platform::AudioObjectID id, std::optional<std::string> bundle, bool output = false,
                     bool input = false, std::int32_t pid = 0) {
  return {id, pid ? pid : std::int32_t(id) + 1000, std::move(bundle), output, input};
}

std::vector<std::string> idsOf(const std::vector<AudioApp>& apps) {
  std::vector<std::string> ids;
  for (const auto& app : apps) ids.push_back(app.id);
  return ids;
}

TEST(AudioProcessGroupingTest, GroupKeys) {
  const std::vector<std::tuple<std::string, std::string, AudioApp::Kind>> cases{
      {"com.example.Player.helper.Renderer", "com.example.Player", AudioApp::Kind::app},
      {"com.helperco.tool", "com.helperco.tool", AudioApp::Kind::app},
      {"com.example.Player.Helper.GPU", "com.example.Player", AudioApp::Kind::app},
      {"com.apple.WebKit.GPU", "com.apple.Safari", AudioApp::Kind::safariAndWebContent},
      {"com.apple.WebKit", "com.apple.Safari", AudioApp::Kind::safariAndWebContent},
      {"com.apple.Safari", "com.apple.Safari", AudioApp::Kind::safariAndWebContent},
      {"com.apple.WebKitten", "com.apple.WebKitten", AudioApp::Kind::app},
  };
  for (const auto& [bundle, key, kind] : cases) {
    SCOPED_TRACE(bundle);
    EXPECT_EQ(AudioProcessGrouping::groupKey(bundle), std::make_pair(key, kind));
  }
}

TEST(AudioProcessGroupingTest, ChildrenFoldIntoTheirOutermostParent) {
  const auto apps = AudioProcessGrouping::apps(
      {process(9, "com.a.b.c"), process(3, "com.a.b"), process(5, "com.a"), process(7, "com.example.Player.plugin"),
       process(2, "com.example.Player"), process(4, "com.example.PlayerPro"), process(8, "com.apple.WebKit.WebContent"),
       process(6, "com.apple.Safari"), process(1, std::nullopt, true), process(10, "")},
      std::nullopt);
  ASSERT_EQ(idsOf(apps), (std::vector<std::string>{"com.a", "com.apple.Safari", "com.example.Player",
                                                   "com.example.PlayerPro"}));
  EXPECT_EQ(apps[0].processObjectIDs(), (std::vector<Platform::AudioObjectID>{3, 5, 9}));
  EXPECT_EQ(apps[1].kind, AudioApp::Kind::safariAndWebContent);
  EXPECT_EQ(apps[2].processObjectIDs(), (std::vector<Platform::AudioObjectID>{2, 7}));
}

TEST(AudioProcessGroupingTest, OwnProcessIsLeftOutAndPlayingAppsComeFirst) {
  const auto apps = AudioProcessGrouping::apps(
      {process(1, "app.tolva.Tolva", true, false, 77), process(2, "app.tolva.Tolva", false, false, 78),
       process(3, "com.b"), process(4, "com.a"), process(5, "Com.z"), process(6, "com.playing", true)},
      77);
  EXPECT_EQ(idsOf(apps), (std::vector<std::string>{"com.playing", "Com.z", "app.tolva.Tolva", "com.a", "com.b"}));
  EXPECT_EQ(apps[2].processObjectIDs(), std::vector<Platform::AudioObjectID>{2});
}

TEST(AudioProcessGroupingTest, PlayingSoundRules) {
  EXPECT_FALSE(process(1, "com.apple.avconferenced", true, false).isPlayingSound());
  EXPECT_TRUE(process(1, "com.apple.avconferenced", true, true).isPlayingSound());
  EXPECT_TRUE(process(1, std::nullopt, true).isPlayingSound());
  EXPECT_FALSE(process(1, "com.example.Recorder", false, true).isPlayingSound());
  EXPECT_FALSE(AudioProcessList::othersArePlaying({}, std::nullopt));
  EXPECT_FALSE(AudioProcessList::othersArePlaying({process(1, "com.x", true, false, 5)}, 5));
  EXPECT_TRUE(AudioProcessList::othersArePlaying({process(1, "com.x", true, false, 5)}, std::nullopt));
  EXPECT_TRUE(AudioProcessList::anyPlaying({1}, {process(1, "com.x", true), process(2, "com.y")}));
  EXPECT_FALSE(AudioProcessList::anyPlaying({2}, {process(1, "com.x", true), process(2, "com.y")}));
  EXPECT_EQ(fourCharacterText(0x70727323), "prs#");
}

}  // namespace
}  // namespace tolva::SystemAudio

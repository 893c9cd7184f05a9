// The sample player and the sample inspector, and the inspector's rows.
#include "LibraryWindow/Samples/LibrarySamples.hpp"
#include "LibraryWindow/Samples/SampleInspector.hpp"
#include "LibraryWindow/Samples/SamplePlayer.hpp"
#include "Support/EventLoop.hpp"

#include <gtest/gtest.h>

namespace tolva::LibraryWindow {
namespace {

TEST(SamplePlayerTest, PlaysOnInWholeSecondsAndStopsAtTheEnd) {
  SamplePlayer player(58, 60);
  player.togglePlayback();
  EXPECT_TRUE(player.isPlaying());
  ASSERT_TRUE(processEventsUntil([&] { return player.positionSeconds() == 59; }));
  ASSERT_TRUE(processEventsUntil([&] { return player.positionSeconds() == 60; }));
  processEventsFor(1200);
  EXPECT_EQ(player.positionSeconds(), 60);
  EXPECT_TRUE(player.isPlaying());

  player.seek(-5);
  EXPECT_EQ(player.positionSeconds(), 0);
  player.seek(1000);
  EXPECT_EQ(player.positionSeconds(), 60);
  player.togglePlayback();
  player.seek(10);
  processEventsFor(1200);
  EXPECT_EQ(player.positionSeconds(), 10);  // paused: no tick
}

TEST(SamplePlayerTest, ClockTextsAndTheSliderRange) {
  SamplePlayer empty(0, 0);
  EXPECT_EQ(empty.positionText(), "00:00");
  EXPECT_EQ(empty.durationText(), "00:00");
  EXPECT_EQ(empty.sliderEnd(), 1);
  SamplePlayer longer(59.9, 3725);
  EXPECT_EQ(longer.positionText(), "00:59");
  EXPECT_EQ(longer.durationText(), "1:02:05");
}

TEST(SampleInspectorTest, RowsRenamesMovesAndCountRequests) {
  const LibrarySamples samples{"en", TolvaCore::Date::fromUnixSeconds(1'795'000'000)};
  SampleInspector inspector(samples.speakers(), samples.details(), samples.folders());

  auto rows = inspector.speakerRows();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].toMap()["label"].toString(), "You");
  EXPECT_FALSE(rows[0].toMap()["offersField"].toBool());
  EXPECT_EQ(rows[1].toMap()["name"].toString(), "Avel");
  EXPECT_TRUE(rows[1].toMap()["showsTime"].toBool());
  EXPECT_FALSE(rows[2].toMap()["showsTime"].toBool());  // an unnamed numbered speaker gets a field instead
  EXPECT_EQ(inspector.hiddenSpeakersText(), "3 more");
  EXPECT_EQ(inspector.hiddenSpeakersTime(), "11 min");
  inspector.showAllSpeakers();
  EXPECT_EQ(inspector.speakerRows().size(), 6);
  EXPECT_EQ(inspector.hiddenSpeakersText(), "");

  inspector.commitName(2, "   ");  // the same as no name: nothing sent
  inspector.commitName(2, " Noa ");
  EXPECT_EQ(inspector.speakers()[2].name, "Noa");
  inspector.commitName(2, "");
  EXPECT_EQ(inspector.speakers()[2].name, std::nullopt);
  inspector.commitName(9, "Nobody");
  EXPECT_EQ(inspector.speakers(), [&] {
    auto expected = samples.speakers();
    return expected;
  }());

  EXPECT_EQ(inspector.folderNames(), (QStringList{"Statistics 2", "Work meetings", "Recordings"}));
  EXPECT_EQ(inspector.folderIndex(), 1);
  inspector.chooseFolder(2);
  EXPECT_EQ(inspector.details().folderID, samples.recordingsFolder().id);

  inspector.changeSpeakerCount();
  inspector.changeSpeakerCount();
  EXPECT_EQ(inspector.speakerCountRequests(), 2);
  EXPECT_TRUE(inspector.keepingLines().isEmpty());
}

TEST(SampleInspectorTest, ARecordingInNoFolderOffersNoneFirst) {
  const LibrarySamples samples{"en", TolvaCore::Date::fromUnixSeconds(1'795'000'000)};
  auto details = samples.details();
  details.folderID.reset();
  details.keeping = RecordingKeeping{std::nullopt, 7};
  SampleInspector inspector({}, details, {});
  EXPECT_EQ(inspector.folderNames(), QStringList{"None"});
  EXPECT_EQ(inspector.folderIndex(), 0);
  inspector.chooseFolder(0);  // "None" moves nothing
  EXPECT_EQ(inspector.details().folderID, std::nullopt);
  ASSERT_EQ(inspector.keepingLines().size(), 1);
  EXPECT_EQ(inspector.keepingLines()[0].toMap()["icon"].toString(), "doc.text");
}

}  // namespace
}  // namespace tolva::LibraryWindow

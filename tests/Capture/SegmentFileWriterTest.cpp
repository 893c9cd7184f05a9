#include "Capture/SegmentFileWriter.hpp"

#include "AudioIO/AudioFileSource.hpp"
#include "RecordingSound.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaCore/PathComponent.hpp"

#include <gtest/gtest.h>

namespace tolva::Capture {
namespace {

namespace fs = std::filesystem;

class SegmentFileWriterTest : public ::testing::Test {
 protected:
  TempFolder folder;
  SegmentFileWriter writer{folder.path(), std::make_shared<SystemFileGate>()};
};

TEST_F(SegmentFileWriterTest, APreparedFileIsTakenOnlyUnderItsOwnName) {
  writer.prepareFile("segment-0002.caf");
  writer.beginFile("segment-0001.caf");
  EXPECT_EQ(writer.prepared()->name, "segment-0002.caf");
  EXPECT_EQ(writer.current()->name, "segment-0001.caf");

  const auto sound = CaptureTests::soundFrom(0, 5000);
  writer.write(sound.data(), 5000);
  EXPECT_EQ(writer.framesInOpenFile(), 5000);
  writer.beginFile("segment-0002.caf");  // closes the first, takes the prepared one
  EXPECT_FALSE(writer.prepared());
  EXPECT_EQ(writer.framesInOpenFile(), 0);
  EXPECT_EQ(AudioIO::AudioFileSource(folder.path() / "segment-0001.caf").frameCount(), 5000);
  EXPECT_EQ(writer.closeCurrent(), 0);
  EXPECT_FALSE(writer.current());
}

TEST_F(SegmentFileWriterTest, WritingWithoutAFileDoesNothing) {
  const auto sound = CaptureTests::soundFrom(0, 10);
  writer.write(sound.data(), 10);
  EXPECT_EQ(writer.framesInOpenFile(), 0);
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(SegmentFileWriterTest, DiscardingThePreparedFileRemovesItAndItsLog) {
  writer.prepareFile("segment-0003.caf");
  writer.prepareFile("segment-0003.caf");  // already there: nothing new
  writer.discardPrepared();
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(SegmentFileWriterTest, NamesOutsideTheFolderAreRefused) {
  EXPECT_THROW(writer.beginFile("../segment-0001.caf"), TolvaCore::UnsafePathComponent);
  EXPECT_THROW(writer.prepareFile("a/b.caf"), TolvaCore::UnsafePathComponent);
  EXPECT_FALSE(writer.current());
  EXPECT_FALSE(writer.prepared());
}

}  // namespace
}  // namespace tolva::Capture

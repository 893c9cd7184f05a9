// The transcript view over the sample conversation: playing from a word,
// following playback word by word, correcting text and speakers with undo,
// splitting and joining, the speaker count sheet and every way of export.
#include "TranscriptViewScreens/ScreenDriving.hpp"
#include "TranscriptView/Samples/TranscriptSample.hpp"
#include "Support/TempFolder.hpp"

#include <QClipboard>
#include <QGuiApplication>

#include <fstream>
#include <sys/stat.h>

namespace tolva::TranscriptView {
namespace {

using namespace Testing;
using ReviewUI::SegmentEdit;

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

mode_t modeOf(const std::filesystem::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 0777;
}

class SampleTranscript : public ::testing::Test {
 protected:
  Testing::Screen screen{"transcript.view"};
  DetailModels& models = *qobject_cast<DetailModels*>(screen.sample());
  TranscriptSample& sample = *qobject_cast<TranscriptSample*>(models.parent());
  TranscriptViewModel& view = models.transcript();

  // The text of the segment at `position` of the transcript's items.
  QString rowText(int position) { return view.items().at(position).toMap().value("text").toString(); }
  QString rowID(int position) { return view.items().at(position).toMap().value("id").toString(); }
  // Waits until the session has taken `count` edits and the view reloaded.
  void settle(std::size_t count) {
    ASSERT_TRUE(processEventsUntil([&] { return sample.session().applied.size() >= count; }));
    processEventsFor(50);
  }
};

TEST_F(SampleTranscript, ClickingAWordPlaysFromItsTime) {
  // "It", the third word of the second segment, starts at 5.5 s.
  screen.click("word-1-2");
  EXPECT_TRUE(view.isPlaying());
  EXPECT_GE(view.position(), 5.5);
  EXPECT_LT(view.position(), 6.0);
  ASSERT_TRUE(processEventsUntil([&] { return view.current() == rowID(1); }));
  EXPECT_EQ(screen.text("play-pause"), "Pause");
}

TEST_F(SampleTranscript, PlaybackHighlightsTheWordBeingSpoken) {
  // "new" of the last segment is spoken from 15.8 s to 16.4 s.
  view.seek(15.85);
  view.togglePlayback();
  ASSERT_TRUE(processEventsUntil([&] { return screen.property("word-4-3", "isCurrent").toBool(); }));
  EXPECT_FALSE(screen.property("word-4-2", "isCurrent").toBool());
  EXPECT_FALSE(screen.property("word-0-0", "isCurrent").toBool());
  // The highlight moves on with the sound.
  ASSERT_TRUE(processEventsUntil([&] { return screen.property("word-4-4", "isCurrent").toBool(); }));
  EXPECT_FALSE(screen.property("word-4-3", "isCurrent").toBool());
  view.togglePlayback();
  EXPECT_FALSE(view.isPlaying());
}

TEST_F(SampleTranscript, CorrectsTextWithUndoAndRedo) {
  const auto first = rowID(0);
  doubleClick(screen, "word-0-1");
  ASSERT_TRUE(screen.property("segment-editor", "visible").toBool());
  EXPECT_EQ(screen.text("segment-editor"), "Good morning, thank you for coming in.");
  screen.item("segment-editor").setProperty("text", "Good morning, and welcome.\n");
  screen.click("editor-save");
  settle(1);
  EXPECT_EQ(rowText(0), "Good morning, and welcome.");
  EXPECT_EQ(view.undoText(), "Correction");

  view.undo();
  settle(2);
  EXPECT_EQ(rowText(0), "Good morning, thank you for coming in.");
  view.redo();
  settle(3);
  EXPECT_EQ(rowText(0), "Good morning, and welcome.");
  EXPECT_EQ(sample.session().applied.back(), (SegmentEdit{SegmentEdit::SetText{*TolvaCore::Uuid::parse(first.toStdString()), "Good morning, and welcome."}}));

  // Cancelling leaves the editor and sends nothing.
  doubleClick(screen, "word-0-0");
  screen.click("editor-cancel");
  EXPECT_TRUE(view.editing().isEmpty());
  processEventsFor(50);
  EXPECT_EQ(sample.session().applied.size(), 3u);
}

TEST_F(SampleTranscript, ChangesASegmentsSpeaker) {
  EXPECT_EQ(view.items().at(0).toMap().value("speakerName"), "Speaker 1");
  rightClick(screen, "word-0-0");
  clickText(screen, "Change speaker");
  screen.click("menu-speaker-1");
  settle(1);
  EXPECT_EQ(view.items().at(0).toMap().value("speakerName"), "Speaker 2");
  EXPECT_EQ(screen.text("segment-speaker"), "Speaker 2");
}

TEST_F(SampleTranscript, SplitsBeforeAWordAndJoinsAgain) {
  const auto whole = rowText(1);
  rightClick(screen, "word-1-2");
  screen.click("menu-split");
  settle(1);
  EXPECT_EQ(rowText(1), "Thank you.");
  EXPECT_EQ(rowText(2), "It has been a difficult week.");

  rightClick(screen, "word-2-0");
  EXPECT_FALSE(screen.property("menu-split", "visible").toBool());  // the first word has no split
  screen.click("menu-join");
  settle(2);
  EXPECT_EQ(rowText(1), whole);
}

TEST_F(SampleTranscript, TheSpeakerCountSheetDividesAgain) {
  screen.click("change-speaker-count");
  ASSERT_TRUE(processEventsUntil([&] { return screen.property("speaker-count-sheet", "visible").toBool(); }));
  EXPECT_EQ(screen.text("speaker-count"), "Speakers: 2");
  screen.click("more");
  EXPECT_EQ(screen.text("speaker-count"), "Speakers: 3");
  screen.click("divide-again");
  ASSERT_EQ(sample.transcription().divisions.size(), 1u);
  EXPECT_EQ(sample.transcription().divisions.front().second, 3);
  EXPECT_TRUE(processEventsUntil([&] { return !screen.property("speaker-count-sheet", "visible").toBool(); }));
}

TEST_F(SampleTranscript, ExportsTextAndSoundToAChosenFile) {
  TempFolder temp;
  const auto text = *sample.session().plainText("en_US");

  screen.click("export-menu");
  screen.click("transcript-save");
  chooseFile(screen, QString::fromStdString((temp.path() / "intake.txt").string()));
  EXPECT_EQ(contents(temp.path() / "intake.txt"), text);
  EXPECT_EQ(modeOf(temp.path() / "intake.txt"), 0600u);

  sample.session().setExportFile(temp.path() / "exported.m4a");
  screen.click("export-menu");
  screen.click("recording-save");
  chooseFile(screen, QString::fromStdString((temp.path() / "sound.m4a").string()));
  EXPECT_EQ(contents(temp.path() / "sound.m4a"), "sample sound");

  screen.click("export-menu");
  screen.click("transcript-copy");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);

  screen.click("export-menu");
  screen.click("transcript-open");
  ASSERT_EQ(sample.opened.size(), 1u);
  const std::filesystem::path opened = sample.opened.front().toLocalFile().toStdString();
  EXPECT_EQ(contents(opened), text);
  EXPECT_EQ(modeOf(opened), 0600u);
  EXPECT_EQ(modeOf(opened.parent_path()), 0700u);

  using Note = SampleSession::Note;
  EXPECT_EQ(sample.session().notes, (std::vector<Note>{{"Save a copy", false}, {"Save a copy", true}, {"Copy", false},
                                                       {"Open with", false}}));
}

TEST_F(SampleTranscript, ASoundThatIsGoneIsNotExported) {
  sample.session().setAudio(ReviewDetailRules::Audio::destroyed);
  processEventsFor(20);
  screen.click("export-menu");
  EXPECT_FALSE(screen.property("recording-save", "enabled").toBool());
  models.sharing().shareRecording("save");
  EXPECT_EQ(screen.text("share-notice-title"), "The recording is no longer on this computer");
  EXPECT_TRUE(sample.session().notes.empty());
}

TEST(ApprovedTranscript, IsReadOnly) {
  Testing::Screen screen{"transcript.view.approved"};
  auto& view = qobject_cast<DetailModels*>(screen.sample())->transcript();
  ASSERT_TRUE(processEventsUntil([&] { return view.isVerified(); }));
  EXPECT_TRUE(screen.property("approved", "visible").toBool());
  EXPECT_FALSE(screen.property("approve", "visible").toBool());
  doubleClick(screen, "word-0-1");
  EXPECT_TRUE(view.editing().isEmpty());
  rightClick(screen, "word-0-1");
  EXPECT_FALSE(screen.property("menu-split", "visible").toBool());
  EXPECT_FALSE(screen.property("menu-edit", "visible").toBool());
}

}  // namespace
}  // namespace tolva::TranscriptView

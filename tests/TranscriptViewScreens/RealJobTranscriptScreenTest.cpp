// The review of a conversation transcribed by a real job (the speech
// detector and the speaker separator on their models; the recogniser's words
// are given, since random Whisper weights hear none), shown in the
// transcript view over its review model and the simulated sound output.
#include "SessionReview/RealJobFixture.hpp"
#include "SpeechDetection/ModelsFolder.hpp"
#include "TranscriptView/Quick/DetailModels.hpp"
#include "TranscriptView/Quick/ReviewModelSession.hpp"
#include "TranscriptView/WordPiece.hpp"
#include "TranscriptViewScreens/ScreenDriving.hpp"

#include <fstream>

namespace tolva::TranscriptView {
namespace {

using namespace SessionReview::Testing;
namespace fs = std::filesystem;

// Divides again in the record store, as the application model does.
class StoreDivisions final : public TranscriptionControl {
 public:
  explicit StoreDivisions(std::shared_ptr<Records::RecordsStore> records) : records_(std::move(records)) {}
  std::optional<JobFacts> job(const Uuid&) const override { return std::nullopt; }
  bool isQueuedOrRunning(const Uuid&) const override { return false; }
  void forgetProgress(const Uuid&) override {}
  void stop(const Uuid&) override {}
  void startTranscription(const Uuid&) override {}
  void changeSpeakerCount(const Uuid& session, std::int64_t count) override {
    records_->beginDivision(session, count, TolvaCore::Date{800'000'500});
    divided.push_back(count);
  }
  std::vector<std::int64_t> divided;

 private:
  std::shared_ptr<Records::RecordsStore> records_;
};

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class RealJobTranscript : public RealJobReviewTest {
 protected:
  // The first segment of the review as the library holds it now.
  ReviewUI::ReviewSegment first(SessionReview::ReviewModel& model) { return model.transcript()->segments().front(); }
};

TEST_F(RealJobTranscript, IsPlayedCorrectedSplitJoinedDividedAndExported) {
  if (!fs::exists(SpeechDetection::installedModelFile())) GTEST_SKIP() << "no speech detector model";
  transcribeSpokenConversation();
  auto model = makeModel();
  open(*model);
  ASSERT_EQ(model->audio(), SessionReview::ReviewModel::AudioState::ready);
  ReviewModelSession session(*model);
  StoreDivisions divisions(records);

  LibraryUI::LibraryRecording recording;
  recording.id = sessionID;
  recording.title = "Intake";
  recording.status = {LibraryUI::LibraryRecording::Status::ToCheck{0}};
  std::vector<QUrl> opened;
  DetailModels* models = nullptr;
  const TolvaUI::GalleryScreen shown{"real", "Tolva.TranscriptView", "ReviewDetail", [&](QObject* owner) {
                                       DetailModels::Options options{true, "en_US", temp.path() / "share",
                                                                     [&](const QUrl& url) {
                                                                       opened.push_back(url);
                                                                       return true;
                                                                     },
                                                                     {}};
                                       models = new DetailModels(recording, session, divisions, options, owner);
                                       return QVariantMap{{"sample", QVariant::fromValue<QObject*>(models)}};
                                     }};
  Testing::Screen screen(shown);
  ASSERT_EQ(screen.text("transcript-title"), "Intake");

  // Playing from a word, and the word lit while it sounds.
  const auto pieces = WordPiece::pieces(first(*model));
  ASSERT_EQ(pieces.size(), 3u);
  screen.click("word-0-2");
  EXPECT_TRUE(model->playback().isPlaying());
  EXPECT_NEAR(model->playback().currentTime(), pieces[2].startSeconds, 0.05);
  ASSERT_TRUE(processEventsUntil([&] {
    output.pull(480);
    return screen.property("word-0-2", "isCurrent").toBool();
  }));
  EXPECT_FALSE(screen.property("word-0-0", "isCurrent").toBool());
  screen.click("play-pause");
  EXPECT_FALSE(model->playback().isPlaying());

  // A correction of the text, written to the library.
  Testing::doubleClick(screen, "word-0-0");
  screen.item("segment-editor").setProperty("text", "Good morning and more");
  screen.click("editor-save");
  ASSERT_TRUE(processEventsUntil([&] { return first(*model).text == "Good morning and more"; }));

  // Split before "and", then joined again.
  Testing::rightClick(screen, "word-0-2");
  screen.click("menu-split");
  ASSERT_TRUE(processEventsUntil([&] { return model->transcript()->segments().size() == 2; }));
  EXPECT_EQ(first(*model).text, "Good morning");
  processEventsUntil([&] { return screen.has("word-1-0"); });
  Testing::rightClick(screen, "word-1-0");
  screen.click("menu-join");
  ASSERT_TRUE(processEventsUntil([&] { return model->transcript()->segments().size() == 1; }));
  EXPECT_EQ(first(*model).text, "Good morning and more");

  // Exports of the text and the sound to files chosen in the save dialog.
  screen.click("export-menu");
  screen.click("transcript-save");
  Testing::chooseFile(screen, QString::fromStdString((temp.path() / "intake.txt").string()));
  EXPECT_EQ(contents(temp.path() / "intake.txt"), model->exportText("en_US"));
  screen.click("export-menu");
  screen.click("recording-save");
  Testing::chooseFile(screen, QString::fromStdString((temp.path() / "intake.m4a").string()));
  const auto sound = contents(temp.path() / "intake.m4a");
  EXPECT_GT(sound.size(), 1000u);
  EXPECT_NE(sound.find("ftyp"), std::string::npos);

  // Another number of speakers begins a new division in the library.
  const auto speakers = static_cast<std::int64_t>(model->transcript()->speakers.size());
  screen.click("change-speaker-count");
  ASSERT_TRUE(processEventsUntil([&] { return screen.property("speaker-count-sheet", "visible").toBool(); }));
  screen.click("more");
  screen.click("divide-again");
  ASSERT_EQ(divisions.divided, (std::vector<std::int64_t>{std::max<std::int64_t>(1, speakers) + 1}));
  EXPECT_EQ(records->session(sessionID)->declaredParticipants, divisions.divided.front());
}

}  // namespace
}  // namespace tolva::TranscriptView

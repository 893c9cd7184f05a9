// A conversation transcribed by a real job (the speech detector and the
// speaker separator on their models, the session service's import, job and
// sealing) is reviewed from start to end: loaded, corrected, approved, edited
// again and exported as text and as sound.
#include "SessionReview/RealJobFixture.hpp"
#include "SpeechDetection/ModelsFolder.hpp"

#include "SessionExport/PlaybackGain.hpp"

#include <cmath>

namespace tolva::SessionReview {
namespace {

using namespace Testing;
using ReviewUI::SegmentEdit;
namespace fs = std::filesystem;

class ReviewOfARealJob : public RealJobReviewTest {};

// The RMS of `samples` from `from` to `to`.
double level(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  double sum = 0;
  for (auto i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
  return std::sqrt(sum / double(to - from));
}

TEST_F(ReviewOfARealJob, IsCorrectedApprovedEditedAgainAndExported) {
  if (!fs::exists(SpeechDetection::installedModelFile())) GTEST_SKIP() << "no speech detector model";
  const auto made = transcribeSpokenConversation();
  ASSERT_EQ(made.segments().size(), 1u);
  const auto first = made.segments().front().id;
  const auto speaker = made.segments().front().speaker.value();
  const SpeakerID other{speaker.rawValue + 1};

  auto model = makeModel();
  open(*model);
  ASSERT_TRUE(model->hasContent());
  EXPECT_EQ(model->content()->machine, made);
  EXPECT_EQ(model->audio(), ReviewModel::AudioState::ready);
  EXPECT_EQ(model->transcript()->segment(first)->text, "Word1 and more");

  const auto second = Uuid::random();
  model->apply({{SegmentEdit::Split{first, 6, second}},
                {SegmentEdit::SetText{second, "and a little more"}},
                {SegmentEdit::SetSpeaker{second, other}}});
  model->join(other, speaker);
  settle(*model);
  EXPECT_EQ(model->transcript()->segment(first)->text, "Word1");
  EXPECT_EQ(model->transcript()->segment(second)->text, "and a little more");
  EXPECT_EQ(model->transcript()->segment(second)->speaker, speaker);  // joined

  model->undoJoin(other);
  settle(*model);
  EXPECT_EQ(model->transcript()->segment(second)->speaker, other);

  model->apply({{SegmentEdit::MergeWithPrevious{second}}, {SegmentEdit::SetChecked{first, true}}});
  model->rename(speaker, "Dr Example");
  bool approved = false;
  model->approve([&] { approved = true; });
  settle(*model);
  EXPECT_TRUE(approved);
  ASSERT_EQ(model->transcript()->segments().size(), 1u);
  EXPECT_TRUE(model->transcript()->segments().front().isChecked);
  EXPECT_TRUE(model->transcript()->isVerified);

  model->editAgain();
  model->apply({{SegmentEdit::SetText{first, "Good morning, and a little more."}}});
  model->approve({});
  settle(*model);
  EXPECT_TRUE(model->transcript()->isVerified);
  EXPECT_EQ(model->exportText("en_US"),
            "Ms Example · Intake · May 9, 2026\n"
            "\n"
            "[00:00] Dr Example: Good morning, and a little more.\n");

  std::optional<fs::path> exported;
  bool answered = false;
  model->exportRecording({}, [&](auto file) { exported = file, answered = true; });
  ASSERT_TRUE(processEventsUntil([&] { return answered; }));
  ASSERT_TRUE(exported);

  // The exported sound is the recording with the playback gain, softly limited.
  const auto opened = audio->playbackAudio(sessionID);
  AudioIO::AudioFileSource plain(opened.folder / opened.manifest.segments().front().fileName);
  auto expected = plain.readFrames(0, plain.frameCount());
  const float gain = SessionExport::PlaybackGain::gain(
      SessionExport::PlaybackGain::blockLevels({opened.folder / opened.manifest.segments().front().fileName}));
  for (auto& sample : expected) sample = SessionExport::PlaybackGain::limited(gain * sample);
  AudioIO::AudioFileSource decoded(*exported);
  EXPECT_EQ(decoded.codec(), "aac");
  EXPECT_EQ(decoded.sampleRate(), plain.sampleRate());
  // As long as the manifest says, in frames at the recording's rate.
  EXPECT_EQ(decoded.frameCount(),
            std::llround(plain.sampleRate() * double(opened.manifest.totalTicks()) / 48'000));
  const auto samples = decoded.readFrames(0, decoded.frameCount());
  expected.resize(samples.size());
  EXPECT_GT(gain, 1.05f);
  EXPECT_NEAR(level(samples, 0, samples.size()), level(expected, 0, expected.size()),
              0.05 * level(expected, 0, expected.size()));
}

}  // namespace
}  // namespace tolva::SessionReview

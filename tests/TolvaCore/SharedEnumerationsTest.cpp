#include "TolvaCore/FolderKind.hpp"
#include "TolvaCore/JobStage.hpp"
#include "TolvaCore/RecordingMode.hpp"
#include "TolvaCore/RecordingSource.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"
#include "TolvaCore/SessionType.hpp"
#include "TolvaCore/SpeakerRole.hpp"
#include "TolvaCore/TranscriptLayout.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace tolva::TolvaCore;

namespace {

// Every case's raw text round-trips through the raw value and through JSON.
template <class E>
std::vector<std::string> rawTextsRoundTrip() {
  std::vector<std::string> texts;
  for (const auto& entry : RawCases<E>::table) {
    EXPECT_EQ(fromRawValue<E>(entry.raw), entry.value);
    EXPECT_EQ(encode(entry.value), Json(std::string(entry.raw)));
    EXPECT_EQ(decode<E>(Json(std::string(entry.raw))), entry.value);
    texts.emplace_back(entry.raw);
  }
  return texts;
}

}  // namespace

TEST(SharedEnumerationsTest, RawTextsAreFixed) {
  using Texts = std::vector<std::string>;
  EXPECT_EQ(rawTextsRoundTrip<RecordingMode>(), (Texts{"session", "meeting", "lecture", "conversation"}));
  EXPECT_EQ(rawTextsRoundTrip<FolderKind>(), (Texts{"patient", "group", "course", "general"}));
  EXPECT_EQ(rawTextsRoundTrip<SessionType>(), (Texts{"individual", "couple", "family"}));
  EXPECT_EQ(rawTextsRoundTrip<RecordingSource>(), (Texts{"recordedInApp", "imported"}));
  EXPECT_EQ(rawTextsRoundTrip<SpeakerRole>(), (Texts{"owner", "participant", "lecturer", "audience"}));
  EXPECT_EQ(rawTextsRoundTrip<TranscriptLayout>(), (Texts{"speakerTurns", "prose"}));
  EXPECT_EQ(rawTextsRoundTrip<RecordingTrackRole>(), (Texts{"microphone", "system"}));
}

TEST(SharedEnumerationsTest, ListableEnumerationsListInDeclarationOrder) {
  EXPECT_EQ(allCases<SessionType>(),
            (std::array{SessionType::individual, SessionType::couple, SessionType::family}));
  EXPECT_EQ(allCases<RecordingTrackRole>(),
            (std::array{RecordingTrackRole::microphone, RecordingTrackRole::system}));
  EXPECT_EQ(allCases<RecordingMode>().front(), RecordingMode::session);
  EXPECT_EQ(allCases<FolderKind>().back(), FolderKind::general);
  EXPECT_EQ(allJobStages.front(), JobStage::recorded);
  EXPECT_EQ(allJobStages.back(), JobStage::readyForReview);
}

TEST(SharedEnumerationsTest, RawTextsMatchExactly) {
  EXPECT_EQ(fromRawValue<RecordingSource>("recordedInApp"), RecordingSource::recordedInApp);
  for (const char* text : {"recorded_in_app", "RecordedInApp", "recordedinapp", "", " imported"})
    EXPECT_FALSE(fromRawValue<RecordingSource>(text)) << text;
  EXPECT_FALSE(fromRawValue<RecordingTrackRole>("Microphone"));
  EXPECT_FALSE(fromRawValue<FolderKind>("GENERAL"));
}

TEST(SharedEnumerationsTest, ReadingUnknownTextFailsWithoutFallback) {
  try {
    decode<SpeakerRole>(Json("Owner"));
    ADD_FAILURE();
  } catch (const DecodingError& error) {
    EXPECT_EQ(error.kind, DecodingError::Kind::dataCorrupted);
  }
  EXPECT_THROW(decode<FolderKind>(Json(5)), DecodingError);
  EXPECT_THROW(decode<TranscriptLayout>(Json(nullptr)), DecodingError);
}

TEST(JobStageTest, StoredIntegers) {
  EXPECT_EQ(jobStageFromRaw(0), JobStage::recorded);
  EXPECT_EQ(jobStageFromRaw(8), JobStage::readyForReview);
  for (std::int64_t raw : {-1, 9, 100}) EXPECT_FALSE(jobStageFromRaw(raw)) << raw;
  for (std::size_t i = 0; i < allJobStages.size(); ++i)
    EXPECT_EQ(rawValue(allJobStages[i]), static_cast<std::int64_t>(i));
}

TEST(JobStageTest, OrderAndNext) {
  EXPECT_LT(JobStage::separated, JobStage::planned);
  for (auto stage : allJobStages) EXPECT_GE(JobStage::readyForReview, stage);
  EXPECT_EQ(next(JobStage::merged), JobStage::readyForReview);
  EXPECT_EQ(next(JobStage::recorded), JobStage::triaged);
  EXPECT_FALSE(next(JobStage::readyForReview));
}

TEST(JobStageTest, JsonIsANumber) {
  EXPECT_EQ(dumpCompact(encode(JobStage::planned)), "5");
  EXPECT_EQ(decode<JobStage>(Json(5)), JobStage::planned);
  EXPECT_EQ(dumpCompact(encode(FolderKind::general)), "\"general\"");
  EXPECT_THROW(decode<JobStage>(Json("5")), DecodingError);
  EXPECT_THROW(decode<JobStage>(Json(9)), DecodingError);
  EXPECT_THROW(decode<JobStage>(Json(-1)), DecodingError);
}

#include "AppModel/TouchRows.hpp"

#include <gtest/gtest.h>

namespace tolva::AppModel {
namespace {

using Row = RecordingControl::SessionRow;
using TolvaCore::Date;
using TolvaCore::JobStage;

constexpr double day = 86'400;
const Date now{800'000'000};

Records::Session approvedAt(std::optional<Date> verifiedAt, JobStage stage = JobStage::readyForReview) {
  Records::Session session;
  session.id = TolvaCore::Uuid::random();
  session.stage = stage;
  session.verifiedAt = verifiedAt;
  session.title = "  \n";
  return session;
}

TEST(TouchRowsTest, StateAndSoundCountdownOfASessionRow) {
  struct Case {
    const char* what;
    Records::Session session;
    bool keepsForever;
    Row::State state;
    Row::AudioFate audio;
  };
  auto destroyed = approvedAt(now.advanced(-40 * day));
  destroyed.audioDestroyedAt = now.advanced(-10 * day);
  const std::vector<Case> cases{
      {"29 days and an hour into 30", approvedAt(now.advanced(-29 * day - 3600)), false, Row::State::verified,
       {Row::AudioFate::DeletesIn{1}}},
      {"approved just now", approvedAt(now), false, Row::State::verified, {Row::AudioFate::DeletesIn{30}}},
      {"ran out yesterday", approvedAt(now.advanced(-31 * day)), false, Row::State::verified,
       {Row::AudioFate::DeletesIn{0}}},
      {"destroyed, even when kept for ever", destroyed, true, Row::State::verified, {Row::AudioFate::Deleted{}}},
      {"kept for ever", approvedAt(now.advanced(-31 * day)), true, Row::State::verified, {Row::AudioFate::Kept{}}},
      {"not approved", approvedAt(std::nullopt), false, Row::State::toReview, {Row::AudioFate::Kept{}}},
      {"still transcribing", approvedAt(std::nullopt, JobStage::recognizing), false, Row::State::processing,
       {Row::AudioFate::Kept{}}},
  };
  for (const auto& entry : cases) {
    const auto row = sessionRow(entry.session, 4, 2, 30, entry.keepsForever, now);
    EXPECT_EQ(row.state, entry.state) << entry.what;
    EXPECT_EQ(row.audio, entry.audio) << entry.what;
    EXPECT_EQ(row.title, std::nullopt) << entry.what;
    EXPECT_EQ(row.segmentsToCheck, 4);
    EXPECT_EQ(row.markedMoments, 2);
    EXPECT_EQ(row.mode, std::nullopt);
    EXPECT_FALSE(row.isImported);
  }
}

TEST(TouchRowsTest, FolderRefKeepsTheStoredNameAndCode) {
  Records::Folder folder;
  folder.id = TolvaCore::Uuid::random();
  folder.kind = TolvaCore::FolderKind::patient;
  folder.name = "Dana Levi";
  folder.displayCode = " DL ";
  EXPECT_EQ(folderRef(folder), (RecordingControl::FolderRef{folder.id, folder.kind, "Dana Levi", " DL "}));
}

}  // namespace
}  // namespace tolva::AppModel

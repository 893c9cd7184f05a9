// One real job through the job center: a spoken conversation imported into
// the library, the pack's Whisper recogniser on a small random-weight
// checkpoint, the Silero speech detector and the speaker separator on their
// fixture models. What the random model says means nothing; the test holds
// the session to reaching review and the pack to gaining a real speed figure.
#include "JobCenter/PackEngines.hpp"
#include "JobCenterFixture.hpp"
#include "Platform/Preferences/Preferences.hpp"
#include "SpeechDetection/ModelsFolder.hpp"
#include "Support/SpokenConversation.hpp"

#include <QDeadlineTimer>

#include <cstdlib>

namespace tolva::JobCenter::Testing {
namespace {

// Two voices taking turns, written by espeak-ng into one WAVE file.
fs::path conversation(const fs::path& folder) {
  const SpokenLine lines[] = {
      {"en-us", "Good morning, thank you for coming in today."},
      {"en+f3", "Thank you. It has been a difficult week for me."},
      {"en-us", "Tell me a little about what happened since we last met."},
  };
  return spokenConversation(folder, lines);
}

TEST_F(JobCenterTest, ARealJobRunsFromEnqueueToReadyForReview) {
  if (!fs::exists(SpeechDetection::installedModelFile())) GTEST_SKIP() << "no speech detector model";
  const auto& pack = LanguagePacks::PackCatalog::multilingual();
  installRandomWeightPack(*packs, pack, temp.path());
  installSharedModels(temp.path() / "shared");

  engineSource = std::make_shared<PackEngines>();
  jobAudio = JobEngine::JobAudio::standard();
  speeds = std::make_shared<AppCore::SpeedRecords>(std::make_shared<Platform::InMemoryPreferences>());
  makeCenter();

  AppServices::SessionService service(records, audio, paths, jobAudio);
  const auto session = service
                           .importFile(conversation(temp.path()),
                                       {folderID, TolvaCore::Date{2000}, TolvaCore::RecordingMode::session,
                                        std::nullopt, TolvaCore::LanguageCode("en"), "Session", true, 2})
                           .id;
  center->enqueue(request(session));
  QDeadlineTimer deadline(300'000);
  while (!ended(session) && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

  ASSERT_EQ(outcomeOf(session), JobProgress::Outcome::finished);
  EXPECT_EQ(storedStage(session), TolvaCore::JobStage::readyForReview);
  const auto transcript = records->machineTranscript(session);
  ASSERT_TRUE(transcript);
  EXPECT_EQ(transcript->modelID, pack.modelID);
  EXPECT_EQ(center->progressOf(session)->fraction(), 1.0);
  EXPECT_EQ(speeds->record(pack.id).realFigures.size(), 1u) << "a whole run adds its real speed";
  EXPECT_EQ(sleep->heldCount(), 0);
}

}  // namespace
}  // namespace tolva::JobCenter::Testing

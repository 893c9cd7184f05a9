// An imported spoken file goes all the way to review through the session
// service: the real speech detector, the Whisper recogniser and the speaker
// separator on their small random-weight models, a library on disk. What
// the random models say means nothing; the test holds the session to
// reaching review, and the library to holding nothing readable without keys.
#include "AppServices/SessionService.hpp"
#include "Recognition/Fixtures.hpp"
#include "Recognition/WhisperRecognizer.hpp"
#include "ServicesFixture.hpp"
#include "SpeakerSeparation/ModelFixture.hpp"
#include "SpeakerSeparation/PyannoteSpeakerSeparator.hpp"
#include "SpeechDetection/ModelsFolder.hpp"
#include "SpeechDetection/SileroSpeechDetector.hpp"
#include "Support/SpokenConversation.hpp"

#include <cstdlib>

namespace tolva::AppServices::Testing {
namespace {

namespace fs = std::filesystem;

// Two voices taking turns, written by espeak-ng into one WAVE file.
fs::path conversation(const fs::path& folder) {
  const SpokenLine lines[] = {
      {"en-us", "Good morning, thank you for coming in today."},
      {"en+f3", "Thank you. It has been a difficult week for me."},
      {"en-us", "Tell me a little about what happened since we last met."},
      {"en+f3", "I started the new job, and I have not been sleeping well at all."},
  };
  return spokenConversation(folder, lines);
}

// Whether `needle` occurs in any file under `folder`.
bool foundUnder(const fs::path& folder, const std::string& needle) {
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && contentOf(entry.path()).find(needle) != std::string::npos) return true;
  return false;
}

class ImportToReviewTest : public ServicesTest {};

TEST_F(ImportToReviewTest, AnImportedConversationReachesReviewWithNothingReadableWithoutKeys) {
  if (!fs::exists(SpeechDetection::installedModelFile())) GTEST_SKIP() << "no speech detector model";
  // A library on disk this time, so that its file can be searched.
  records = std::make_shared<Records::RecordsStore>(paths.records(), vault);
  audio = AudioStore(records, vault, paths);
  folderID = records
                 ->createFolder(TolvaCore::FolderKind::patient, "P-7", "Dana Example", "en", {}, std::nullopt, "",
                                Uuid::random(), Date{1000})
                 .id;
  SessionService service(records, audio, paths);

  const auto models = temp.path() / "models";
  SpeechDetection::installModel(SpeechDetection::SileroSpeechDetector::modelURL(models));
  fs::copy(SpeakerSeparation::testing::fixtureModels() / "speaker-diarization",
           SpeakerSeparation::PyannoteSpeakerSeparator::modelFolder(models), fs::copy_options::recursive);
  const auto whisper = temp.path() / "whisper";
  Recognition::testing::copyCheckpoint(Recognition::testing::Checkpoint::half80, whisper);
  Recognition::WhisperRecognizer::Configuration configuration;
  configuration.modelFolder = whisper;
  configuration.modelID = "tiny-random";
  const JobEngine::JobEngines engines{std::make_shared<SpeechDetection::SileroSpeechDetector>(models, 64),
                                      std::make_shared<SpeakerSeparation::PyannoteSpeakerSeparator>(models),
                                      std::make_shared<Recognition::WhisperRecognizer>(configuration),
                                      {}};

  const auto file = conversation(temp.path());
  const std::string title = "Couple session after the move";
  NewSessionDetails details{
      folderID, Date{5000}, TolvaCore::RecordingMode::session, TolvaCore::SessionType::couple, "en", title, true, 2};
  const auto session = service.importFile(file, details).id;
  const std::string speakerName = "Dana Whitfield";
  auto named = *records->session(session);
  named.speakers[TolvaCore::SpeakerID{0}] = {speakerName, std::nullopt};
  records->updateSession(named);
  auto job = service.makeJob(session, {}, engines, std::make_shared<JobEngine::OpenGate>(), {});
  const auto transcript = job->run();
  service.finishJob(session, false);

  const auto stored = records->session(session);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->stage, TolvaCore::JobStage::readyForReview);
  EXPECT_EQ(records->machineTranscript(session), transcript);
  EXPECT_EQ(transcript.modelID, "tiny-random");
  EXPECT_EQ(stored->speakers.at(TolvaCore::SpeakerID{0}).name, speakerName);
  const auto chunks = records->chunkResults(session);
  EXPECT_FALSE(chunks.empty());
  EXPECT_FALSE(fs::exists(paths.scratchFolder(session)));

  // Nothing of the patient's in clear: not the title, the folder's name, a
  // speaker's name (rewritten when the job stored the roles), nor the sound.
  // (The random recogniser's text is empty, so it cannot be searched for.)
  ASSERT_TRUE(foundUnder(paths.records(), "SQLite format 3"));  // the search sees the file itself
  EXPECT_FALSE(foundUnder(paths.records(), title));
  EXPECT_FALSE(foundUnder(paths.records(), "Dana Example"));
  EXPECT_FALSE(foundUnder(paths.records(), speakerName));
  const auto sound = contentOf(file);
  EXPECT_EQ(fileNames(paths.audioFolder(session)), std::vector<std::string>{"imported.wav.sealed"});
  EXPECT_FALSE(foundUnder(paths.audio(), sound.substr(sound.size() / 2, 64)));
  EXPECT_FALSE(foundUnder(paths.audio(), sound.substr(0, 12)));  // the "RIFF....WAVE" header
}

}  // namespace
}  // namespace tolva::AppServices::Testing

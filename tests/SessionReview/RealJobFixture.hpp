#pragma once
// A review fixture whose session is transcribed by a real job: the speech
// detector and speaker separator on their test models, over a conversation
// spoken by espeak-ng.
#include "AppServices/SessionService.hpp"
#include "JobEngine/ScriptedServices.hpp"
#include "SessionReview/ReviewFixture.hpp"
#include "SpeakerSeparation/ModelFixture.hpp"
#include "SpeakerSeparation/PyannoteSpeakerSeparator.hpp"
#include "SpeechDetection/ModelsFolder.hpp"
#include "SpeechDetection/SileroSpeechDetector.hpp"
#include "Support/SpokenConversation.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tolva::SessionReview::Testing {

class RealJobReviewTest : public ReviewTest {
 protected:
  // Transcribes a spoken conversation into the fixture's session.
  TolvaCore::MachineTranscript transcribeSpokenConversation() {
    namespace fs = std::filesystem;
    const auto models = temp.path() / "models";
    SpeechDetection::installModel(SpeechDetection::SileroSpeechDetector::modelURL(models));
    fs::copy(SpeakerSeparation::testing::fixtureModels() / "speaker-diarization",
             SpeakerSeparation::PyannoteSpeakerSeparator::modelFolder(models), fs::copy_options::recursive);
    // The Whisper recogniser on random weights hears no words, so the words
    // of each chunk are given: three of them, well inside the chunk.
    auto recognizer = std::make_shared<JobEngine::Testing::ScriptedRecognizer>();
    recognizer->script = [](int call) {
      const auto n = std::to_string(call);
      const std::vector<TolvaCore::RawWord> words = {
          {" Word" + n, 0.2, 0.5, 0.9f}, {" and", 0.5, 0.8, 0.9f}, {" more", 0.8, 1.1, 0.4f}};
      return TolvaCore::RawRecognition{" Word" + n + " and more", words, -0.2f, 1.2f, 0.1f};
    };
    const JobEngine::JobEngines engines{std::make_shared<SpeechDetection::SileroSpeechDetector>(models, 64),
                                        std::make_shared<SpeakerSeparation::PyannoteSpeakerSeparator>(models),
                                        recognizer, {}};
    const SpokenLine lines[] = {
        {"en-us", "Good morning, thank you for coming in today."},
        {"en+f3", "Thank you. It has been a difficult week for me."},
        {"en-us", "Tell me a little about what happened since we last met."},
        {"en+f3", "I started the new job, and I have not been sleeping well at all."},
    };
    AppServices::SessionService service(records, *audio, paths);
    AppServices::NewSessionDetails details;
    details.folderID = folderID;
    details.date = TolvaCore::Date{800'000'000};
    details.language = TolvaCore::LanguageCode("en");
    details.title = "Intake";
    details.isClinicalMaterial = true;
    details.declaredParticipants = 2;
    sessionID = service.importFile(spokenConversation(temp.path(), lines), details).id;
    auto job = service.makeJob(sessionID, {}, engines, std::make_shared<JobEngine::OpenGate>(), {});
    auto transcript = job->run();
    service.finishJob(sessionID, false);
    return transcript;
  }
};

}  // namespace tolva::SessionReview::Testing

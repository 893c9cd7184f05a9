#pragma once
#include "AppCore/ModelFiles.hpp"
#include "LanguagePacks/LanguagePack.hpp"
#include "Recognition/WhisperRecognizer.hpp"
#include "SpeakerSeparation/PyannoteSpeakerSeparator.hpp"
#include "SpeechDetection/SileroSpeechDetector.hpp"
#include "TolvaCore/StopToken.hpp"

#include <functional>
#include <memory>

namespace tolva::AppCore {

// An installed pack's speech engines, loaded.
struct PackEngineSet {
  std::unique_ptr<Recognition::WhisperRecognizer> recognizer;
  std::unique_ptr<SpeechDetection::SileroSpeechDetector> detector;
  std::unique_ptr<SpeakerSeparation::PyannoteSpeakerSeparator> separator;
};

// What a caller hears of a loading.
struct PackEngineLoading {
  // From 0 to 1: the recogniser's loading is two-thirds of it, the detector's
  // a twelfth, the separator's the last quarter.
  std::function<void(double)> onProgress;
  Recognition::WhisperRecognizer::StageHandler onStage;
};

// Loads the Whisper recogniser from the pack's model folder, the Silero speech
// detector and the speaker separator from the shared models folder. Throws
// LanguagePacks::PackError::unavailable when a file the recogniser would read
// leads out of the pack's folder, and what the engines' loading throws;
// CancellationError when `stop` is requested between the loads.
PackEngineSet loadPackEngines(const ModelFiles& models, const LanguagePacks::LanguagePack& pack,
                              const TolvaCore::StopToken& stop, const PackEngineLoading& loading = {});

}  // namespace tolva::AppCore

#pragma once
#include "JobEngine/TriageAnalyzing.hpp"

namespace tolva::JobEngine {

// The application's sound measurements: the triage analyzer of the audio
// services. Runs on the caller's thread; a measurement under way runs to its
// end, since the job checks for cancellation only between steps.
class StandardTriage final : public TriageAnalyzing {
 public:
  TolvaCore::TriageReport measure(TolvaCore::PCMSource& source, const std::optional<std::string>& codec,
                                  bool isLossy, const TolvaCore::ProgressHandler& progress) override;
  TolvaCore::FrameFeatures frameFeatures(TolvaCore::PCMSource& source) override;
  TolvaCore::TriageReport addSpeakerLevels(const TolvaCore::TriageReport& report, TolvaCore::PCMSource& source,
                                           const TolvaCore::Diarization& diarization,
                                           const std::vector<TolvaCore::SpeechRegion>& strictSpeech) override;
};

}  // namespace tolva::JobEngine

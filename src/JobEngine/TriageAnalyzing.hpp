#pragma once
#include "TolvaCore/Diarization.hpp"
#include "TolvaCore/FrameFeatures.hpp"
#include "TolvaCore/PCMSource.hpp"
#include "TolvaCore/ProgressHandler.hpp"
#include "TolvaCore/SpeechRegion.hpp"
#include "TolvaCore/TriageReport.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::JobEngine {

// The sound measurements the job asks for. Synchronous, on the job's
// executor; each reads its source in blocks and passes the source's read
// errors on.
class TriageAnalyzing {
 public:
  virtual ~TriageAnalyzing() = default;

  // The triage report of a track's recorded sound; `codec` and `isLossy`
  // describe an imported file. `progress` gets the fraction read.
  virtual TolvaCore::TriageReport measure(TolvaCore::PCMSource& source, const std::optional<std::string>& codec,
                                          bool isLossy, const TolvaCore::ProgressHandler& progress) = 0;

  // Energy per 20 ms frame (hopTicks 960), with no speech probabilities.
  virtual TolvaCore::FrameFeatures frameFeatures(TolvaCore::PCMSource& source) = 0;

  // `report` with the levels of the diarization's speakers and the speaker
  // flags that follow from them, measured on the recorded sound.
  virtual TolvaCore::TriageReport addSpeakerLevels(const TolvaCore::TriageReport& report,
                                                   TolvaCore::PCMSource& source,
                                                   const TolvaCore::Diarization& diarization,
                                                   const std::vector<TolvaCore::SpeechRegion>& strictSpeech) = 0;
};

}  // namespace tolva::JobEngine

#include "JobEngine/StandardTriage.hpp"

#include "AudioTriage/TriageAnalyzer.hpp"

namespace tolva::JobEngine {

TolvaCore::TriageReport StandardTriage::measure(TolvaCore::PCMSource& source, const std::optional<std::string>& codec,
                                                bool isLossy, const TolvaCore::ProgressHandler& progress) {
  return AudioTriage::TriageAnalyzer::measure(source, codec, isLossy, progress);
}

TolvaCore::FrameFeatures StandardTriage::frameFeatures(TolvaCore::PCMSource& source) {
  return AudioTriage::TriageAnalyzer::frameFeatures(source);
}

TolvaCore::TriageReport StandardTriage::addSpeakerLevels(const TolvaCore::TriageReport& report,
                                                         TolvaCore::PCMSource& source,
                                                         const TolvaCore::Diarization& diarization,
                                                         const std::vector<TolvaCore::SpeechRegion>& strictSpeech) {
  return AudioTriage::TriageAnalyzer::addSpeakerLevels(report, source, diarization, strictSpeech);
}

}  // namespace tolva::JobEngine

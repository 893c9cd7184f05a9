#include "ReviewUI/Samples/SampleTriage.hpp"

namespace tolva::ReviewUI {

TolvaCore::TriageReport therapySessionTriage() {
  using TolvaCore::SpeakerID;
  using TolvaCore::TriageFlag;
  TolvaCore::TriageMeasurements measurements;
  measurements.durationSeconds = 3128;
  measurements.integratedLoudnessLUFS = -46;
  measurements.truePeakDBTP = -21.4;
  measurements.clippedFraction = 0;
  measurements.dcOffsetDB = -71;
  measurements.noiseFloorDB = -68;
  measurements.noiseFloorJumpDB = 2.1;
  measurements.bandwidthHz = 20000;
  measurements.hasIsolatedTransient = false;
  measurements.sourceCodec = "ALAC";
  measurements.sourceIsLossy = false;
  return TolvaCore::TriageReport{
      measurements,
      {TriageFlag::tooQuiet, TriageFlag::speakerLevelDifference},
      {{SpeakerID{0}, -29, 39, 0.38}, {SpeakerID{1}, -48, 20, 0.62}},
  };
}

}  // namespace tolva::ReviewUI

#pragma once
#include "TolvaCore/TriageReport.hpp"

namespace tolva::ReviewUI {

// The sound triage of the sample therapy session: quiet, with one speaker
// much fainter than the other, as the quality report shows it.
TolvaCore::TriageReport therapySessionTriage();

}  // namespace tolva::ReviewUI

#pragma once
#ifndef Q_MOC_RUN
#include "SessionReview/ReviewModel.hpp"
#endif
#include "QualityReportModel.hpp"

namespace tolva::TouchProcessing {

// The quality report of a session's review model: its triage, the
// transcript's speakers, mode and facts, and no call sides. None while the
// model has no transcript or no triage.
QualityReportModel* qualityReport(const SessionReview::ReviewModel& review, std::function<void()> onOpenTranscript,
                                  QObject* parent = nullptr);

}  // namespace tolva::TouchProcessing

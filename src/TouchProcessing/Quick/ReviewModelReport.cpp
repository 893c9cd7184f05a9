#include "ReviewModelReport.hpp"

namespace tolva::TouchProcessing {

QualityReportModel* qualityReport(const SessionReview::ReviewModel& review, std::function<void()> onOpenTranscript,
                                  QObject* parent) {
  const auto transcript = review.transcript();
  if (!transcript || !review.triage()) return nullptr;
  return new QualityReportModel(*review.triage(), transcript->speakers, transcript->mode, TranscriptFacts::of(*transcript),
                                std::nullopt, false, std::move(onOpenTranscript), parent);
}

}  // namespace tolva::TouchProcessing

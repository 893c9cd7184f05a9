#pragma once
#ifndef Q_MOC_RUN
#include "ReviewUI/Samples/SampleProcessingJob.hpp"
#include "TolvaUI/Screens/GalleryScreen.hpp"
#include "TouchProcessing/Quick/ProcessingScreenModel.hpp"
#include "TouchProcessing/Quick/QualityReportModel.hpp"
#endif

#include <memory>

namespace tolva::TouchProcessing {

// The processing screen over a sample job of the sample therapy session;
// the actions are counted. Main thread only.
class ProcessingPreview : public QObject {
 public:
  ProcessingPreview(std::unique_ptr<ReviewUI::SampleProcessingJob> job, QObject* parent = nullptr);

  std::unique_ptr<ReviewUI::SampleProcessingJob> job;
  ProcessingScreenModel* model = nullptr;
  int qualityRequests = 0;
  int cancels = 0;
  int opens = 0;
};

std::vector<TolvaUI::GalleryScreen> touchProcessingScreens();

}  // namespace tolva::TouchProcessing

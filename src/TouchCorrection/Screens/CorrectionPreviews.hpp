#pragma once
#ifndef Q_MOC_RUN
#include "ReviewUI/Samples/SamplePlayback.hpp"
#include "ScreenRuntime/ScreenClock.hpp"
#include "TouchCorrection/Quick/CorrectionScreenModel.hpp"
#include "TouchCorrection/Quick/SpeakersScreenModel.hpp"
#include "TouchCorrection/Samples/SampleReviewStore.hpp"
#include "TolvaUI/Screens/GalleryScreen.hpp"
#endif

#include <memory>

namespace tolva::TouchCorrection {

// The correction screen of one part of a sample recording, as the transcript
// screen would host it: every outcome becomes the transcript's edits in the
// store, and the screen is closed (counted) after each. Main thread only.
class CorrectionPreview : public QObject {
 public:
  CorrectionPreview(SampleRecording recording, ScreenRuntime::ScreenClock& clock, const TolvaCore::Uuid& segment,
                    bool hasNextToCheck, QObject* parent = nullptr);

  SampleReviewStore store;
  ReviewUI::SamplePlayback playback;
  CorrectionScreenModel* model = nullptr;
  int closes = 0;
  int swaps = 0;
};

// The speakers screen over a sample store: renames and joins change the
// store, and the screen is shown again with the store's voices.
class SpeakersPreview : public QObject {
 public:
  explicit SpeakersPreview(SampleRecording recording, QObject* parent = nullptr);

  SampleReviewStore store;
  SpeakersScreenModel* model = nullptr;
  int dones = 0;
};

std::vector<TolvaUI::GalleryScreen> touchCorrectionScreens();

}  // namespace tolva::TouchCorrection

#pragma once
#include "LanguagesUI/Quick/LanguagesModel.hpp"
#include "LanguagesUI/Samples/SamplePackLibrary.hpp"
#include "LanguagesUI/SpeedRecheck.hpp"

#include <QObject>

#include <memory>

namespace tolva::LanguagesUI {

// The languages screen's sample data for the gallery and screen tests: an
// in-memory library that moves only by the steps handed to it, a pace clock
// set by hand, and the model over them. On destruction it ends the sample's
// downloads and preparations before the model waits for its workers.
class LanguagesSample : public QObject {
  Q_OBJECT

 public:
  LanguagesSample(std::map<std::string, SamplePackLibrary::Pack> packs, LanguageCode defaultLanguage,
                  QObject* parent = nullptr);
  ~LanguagesSample() override;

  LanguagesModel* model() const { return model_; }
  SamplePackLibrary& library() { return *library_; }
  void setClock(double seconds) { *clock_ = seconds; }

 private:
  std::shared_ptr<SamplePackLibrary> library_;
  std::shared_ptr<double> clock_ = std::make_shared<double>(0);
  LanguagesModel* model_;
};

// A speed recheck owner for the gallery and tests: "Check again" counts the
// run and shows it running until `finish` gives the outcome.
class SampleSpeedRecheck : public QObject {
  Q_OBJECT

 public:
  explicit SampleSpeedRecheck(SpeedRecheckState state, QObject* parent = nullptr) : QObject(parent), state_(state) {}
  SpeedRecheckOffer offer();
  void finish(SpeedRecheckState outcome);
  int runs() const { return runs_; }

 signals:
  void offerChanged();

 private:
  SpeedRecheckState state_;
  int runs_ = 0;
};

}  // namespace tolva::LanguagesUI

#include "LanguagesUI/Screens/LanguagesSample.hpp"

#include "LanguagePacks/PackCatalog.hpp"

namespace tolva::LanguagesUI {

LanguagesSample::LanguagesSample(std::map<std::string, SamplePackLibrary::Pack> packs, LanguageCode defaultLanguage,
                                 QObject* parent)
    : QObject(parent), library_(std::make_shared<SamplePackLibrary>(std::move(packs))) {
  LanguagesModel::Setup setup{{library_, library_, library_, library_},
                              LanguagePacks::PackCatalog::offeredLanguages(),
                              [clock = clock_] { return *clock; },
                              "en",
                              std::move(defaultLanguage),
                              {},
                              {}};
  model_ = new LanguagesModel(std::move(setup), this);
}

LanguagesSample::~LanguagesSample() { library_->shutDown(); }

SpeedRecheckOffer SampleSpeedRecheck::offer() {
  return {state_, [this] {
            if (state_ == SpeedRecheckState::running) return;
            ++runs_;
            state_ = SpeedRecheckState::running;
            emit offerChanged();
          }};
}

void SampleSpeedRecheck::finish(SpeedRecheckState outcome) {
  state_ = outcome;
  emit offerChanged();
}

}  // namespace tolva::LanguagesUI

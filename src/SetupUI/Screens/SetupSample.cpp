#include "SetupUI/Screens/SetupSample.hpp"

#include "LanguagePacks/PackCatalog.hpp"
#include "SettingsUI/Samples/SampleDeviceEligibility.hpp"

namespace tolva::SetupUI {

SetupFlow::Options SetupSample::flowOptions(const Options& options) {
  SetupFlow::Options flow;
  flow.languageHint = "en";
  flow.languages = LanguagePacks::PackCatalog::offeredLanguages();
  flow.appUse = options.appUse;
  flow.recordsVoiceSample = options.recordsVoiceSample;
  flow.checksEligibility = options.device.has_value();
  return flow;
}

SetupSample::SetupSample(Options options, QObject* parent)
    : QObject(parent),
      library_(std::make_shared<LanguagesUI::SamplePackLibrary>(options.packs)),
      security_(std::make_shared<SettingsUI::SampleDeviceSecurity>(options.security)) {
  std::shared_ptr<SettingsUI::VoiceEnrolling> enroller = options.enroller;
  if (!enroller) enroller = fed_ = std::make_shared<FedVoiceEnroller>();
  SetupServices services{library_, library_, library_, enroller, security_, nullptr,
                         std::make_shared<SettingsUI::SampleDiagnostics>()};
  if (options.device) services.eligibility = std::make_shared<SettingsUI::SampleDeviceEligibility>(*options.device);
  SetupModel::Setup setup{services,
                          flowOptions(options),
                          [pace = pace_] { return *pace; },
                          [now = now_] { return *now; },
                          "en",
                          false,
                          [results = results_](const SetupResult& result) { results->push_back(result); }};
  SetupFlow flow(setup.flow);
  if (options.startAt) options.startAt(flow);
  model_ = new SetupModel(std::move(setup), std::move(flow), this);
}

SetupSample::~SetupSample() { library_->shutDown(); }

}  // namespace tolva::SetupUI

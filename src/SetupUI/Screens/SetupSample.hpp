#pragma once
#include "DeviceCapacity/DeviceFacts.hpp"
#include "LanguagesUI/Samples/SamplePackLibrary.hpp"
#include "SettingsUI/Samples/SampleDeviceSecurity.hpp"
#include "SettingsUI/Samples/SampleDiagnostics.hpp"
#include "SetupUI/Quick/SetupModel.hpp"
#include "SetupUI/Samples/FedVoiceEnroller.hpp"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tolva::SetupUI {

// First-run setup over sample services for the gallery and screen tests: an
// in-memory pack library moved by hand, a security answer and a device that
// can be changed, a voice enroller fed by hand (or one given), a sample
// diagnostics service, and clocks set by hand. On destruction it ends the
// sample's downloads and preparations before the model waits for its workers.
class SetupSample : public QObject {
  Q_OBJECT

 public:
  struct Options {
    std::optional<AppUse> appUse;             // none: the first step asks
    std::optional<bool> recordsVoiceSample;
    std::map<std::string, LanguagesUI::SamplePackLibrary::Pack> packs;
    SettingsUI::DeviceSecurityStatus security{true, SettingsUI::BiometryKind::none};
    std::optional<DeviceCapacity::DeviceFacts> device;  // none: no eligibility checker
    std::shared_ptr<SettingsUI::VoiceEnrolling> enroller;  // none: a fed one
    // Moves the flow to the state the screen starts in; none starts afresh.
    std::function<void(SetupFlow&)> startAt;
  };

  explicit SetupSample(Options options, QObject* parent = nullptr);
  ~SetupSample() override;

  SetupModel* model() const { return model_; }
  LanguagesUI::SamplePackLibrary& library() { return *library_; }
  SettingsUI::SampleDeviceSecurity& security() { return *security_; }
  // Null when another enroller was given.
  FedVoiceEnroller* fedEnroller() const { return fed_.get(); }
  void setNow(TolvaCore::Date now) { *now_ = now; }
  void setPaceClock(double seconds) { *pace_ = seconds; }
  // Results handed over by "Start", oldest first.
  const std::vector<SetupResult>& results() const { return *results_; }

  // The options of a first run: the flow of the application.
  static SetupFlow::Options flowOptions(const Options& options);

 private:
  std::shared_ptr<LanguagesUI::SamplePackLibrary> library_;
  std::shared_ptr<SettingsUI::SampleDeviceSecurity> security_;
  std::shared_ptr<FedVoiceEnroller> fed_;
  std::shared_ptr<TolvaCore::Date> now_ = std::make_shared<TolvaCore::Date>(TolvaCore::Date{820000000});
  std::shared_ptr<double> pace_ = std::make_shared<double>(0);
  std::shared_ptr<std::vector<SetupResult>> results_ = std::make_shared<std::vector<SetupResult>>();
  SetupModel* model_;
};

}  // namespace tolva::SetupUI

#include "LanguagesUI/Screens/LanguagesScreens.hpp"

#include "DeviceCapacity/DeviceProbe.hpp"
#include "LanguagePacks/PackCatalog.hpp"
#include "LanguagesUI/Quick/DeviceNotSupportedModel.hpp"
#include "LanguagesUI/Quick/TranscribingDevicesModel.hpp"
#include "LanguagesUI/Screens/LanguagesSample.hpp"
#include "Platform/SystemFacts/SystemFacts.hpp"

namespace tolva::LanguagesUI {

namespace {

using DeviceCapacity::DeviceAssessment;
using DeviceCapacity::DeviceFacts;
using DeviceCapacity::DeviceKind;
using LanguagePacks::PackState;
using Pack = SamplePackLibrary::Pack;

constexpr const char* module = "Tolva.LanguagesUI";
constexpr double tooSlowMinutes = 74;

QVariantMap shown(QObject* model, QObject* sample) {
  return {{"model", QVariant::fromValue(model)}, {"sample", QVariant::fromValue(sample)}};
}

TolvaUI::GalleryScreen languages(const char* name, std::map<std::string, Pack> packs, const char* defaultLanguage) {
  return {name, module, "LanguagesScreen", [packs, defaultLanguage](QObject* owner) {
            auto* sample = new LanguagesSample(packs, LanguageCode(defaultLanguage), owner);
            sample->model()->refresh();
            return shown(sample->model(), sample);
          }};
}

// This computer as the system reports it, at the given speed.
DeviceAssessment thisComputer(std::optional<double> minutesPerHour) {
  const Platform::LinuxSystemFacts system;
  return DeviceAssessment::of(DeviceCapacity::DeviceProbe::facts(system, minutesPerHour));
}

// Hands the recheck row each new snapshot of its sample owner.
void follow(SpeedRecheckModel* recheck, SampleSpeedRecheck* sample) {
  if (!recheck) return;
  QObject::connect(sample, &SampleSpeedRecheck::offerChanged, recheck,
                   [recheck, sample] { recheck->setOffer(sample->offer()); });
}

TolvaUI::GalleryScreen notSupported(const char* name, std::function<DeviceAssessment()> assessment, bool offersSync) {
  return {name, module, "DeviceNotSupportedScreen", [assessment, offersSync](QObject* owner) {
            auto* recheck = new SampleSpeedRecheck(SpeedRecheckState::idle, owner);
            auto* model = DeviceNotSupportedModel::make(assessment(), false, offersSync, recheck->offer(), {}, owner);
            if (model) follow(model->recheck(), recheck);
            return shown(model, recheck);
          }};
}

TolvaUI::GalleryScreen transcribingDevices(const char* name, std::optional<double> minutesPerHour) {
  return {name, module, "TranscribingDevicesScreen", [minutesPerHour](QObject* owner) {
            std::vector<TranscribingDevice> devices{
                {"1", "This computer", true, DeviceCapacity::DeviceTier::transcribes},
                {"2", "Dana's iPhone", false, DeviceCapacity::DeviceTier::readsAndRecordsOnly},
                {"3", "Office Mac mini", false, DeviceCapacity::DeviceTier::transcribes},
            };
            auto* sample = new SampleSpeedRecheck(SpeedRecheckState::idle, owner);
            auto* model = new TranscribingDevicesModel(thisComputer(minutesPerHour), devices, sample->offer(),
                                                       [] {}, owner);
            follow(model->recheck(), sample);
            return shown(model, sample);
          }};
}

}  // namespace

std::vector<TolvaUI::GalleryScreen> languagesScreens() {
  const auto hebrew = LanguagePacks::PackCatalog::hebrew().id;
  const auto multilingual = LanguagePacks::PackCatalog::multilingual().id;
  const Pack ready{PackState{PackState::Ready{}}, true, DeviceCapacity::PackSpeed{34, true}, std::nullopt, false};
  Pack estimated = ready;
  estimated.speed = DeviceCapacity::PackSpeed{8, false};
  Pack paused;
  paused.unfinished = SettingsUI::UnfinishedDownload{false, 0.4};
  Pack noPause;
  noPause.canPause = false;
  return {
      languages("languages", {{hebrew, noPause}}, "en"),
      languages("languages.installed", {{hebrew, estimated}, {multilingual, ready}}, "he"),
      languages("languages.paused", {{multilingual, paused}}, "en"),
      notSupported("languages.deviceNotSupported.memory",
                   [] { return DeviceAssessment::of(DeviceFacts{DeviceKind::mac, 4ull << 30, true, std::nullopt}); },
                   true),
      notSupported("languages.deviceNotSupported.noNeuralEngine",
                   [] { return DeviceAssessment::of(DeviceFacts{DeviceKind::mac, 16ull << 30, false, std::nullopt}); },
                   false),
      notSupported("languages.deviceNotSupported.tooSlow", [] { return thisComputer(tooSlowMinutes); }, true),
      transcribingDevices("languages.transcribingDevices", std::nullopt),
      transcribingDevices("languages.transcribingDevices.tooSlow", tooSlowMinutes),
  };
}

}  // namespace tolva::LanguagesUI

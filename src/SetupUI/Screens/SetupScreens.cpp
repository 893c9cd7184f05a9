#include "SetupUI/Screens/SetupScreens.hpp"

#include "LanguagePacks/PackCatalog.hpp"

namespace tolva::SetupUI {

namespace {

using LanguagePacks::PackState;
using SettingsUI::BiometryKind;
using SettingsUI::DownloadStop;

const SettingsUI::DeviceSecurityStatus protectedComputer{true, BiometryKind::none};

// Steps that a user reaches by answering the questions before them.
void toSecurity(SetupFlow& flow, SettingsUI::DeviceSecurityStatus status) {
  if (flow.step() == SetupStep::use) flow.next();
  flow.next();
  flow.securityRead(status);
}

void toLanguagePack(SetupFlow& flow, PackState state = PackState{PackState::NotInstalled{}}) {
  toSecurity(flow, protectedComputer);
  flow.next();
  flow.assessed(std::nullopt);
  const auto pack = flow.beginRefresh();
  if (flow.packRead(pack, state, pack.approximateBytes) == SetupFlow::AfterRead::readUnfinished)
    flow.unfinishedRead(pack, std::nullopt);
}

void toPreparing(SetupFlow& flow) {
  toLanguagePack(flow);
  flow.startDownload(false);
  flow.downloadEnded(std::nullopt);
}

void toVoiceSample(SetupFlow& flow) {
  toPreparing(flow);
  flow.preparationBegan(TolvaCore::Date{0});
  flow.preparationEnded(true);
}

SetupSample::Options starting(std::optional<AppUse> use, std::function<void(SetupFlow&)> startAt = {}) {
  SetupSample::Options options;
  options.appUse = use;
  options.startAt = std::move(startAt);
  return options;
}

}  // namespace

TolvaUI::GalleryScreen setupScreen(const char* name, SetupSample::Options options) {
  return {name, "Tolva.SetupUI", "SetupScreen", [options](QObject* owner) {
            auto* sample = new SetupSample(options, owner);
            return QVariantMap{{"model", QVariant::fromValue(static_cast<QObject*>(sample->model()))},
                               {"sample", QVariant::fromValue(static_cast<QObject*>(sample))}};
          }};
}

std::vector<TolvaUI::GalleryScreen> setupScreens() {
  const auto therapy = AppUse::therapy;
  auto notSupported = starting(therapy, [](SetupFlow& flow) {
    toSecurity(flow, protectedComputer);
    flow.next();
    flow.assessed(DeviceCapacity::DeviceAssessment::of({DeviceCapacity::DeviceKind::mac, 4ull << 30, true, {}}));
  });
  return {
      setupScreen("setup", starting(std::nullopt)),
      setupScreen("setup.welcome", starting(therapy, [](SetupFlow&) {})),
      setupScreen("setup.security", starting(therapy, [](SetupFlow& flow) { toSecurity(flow, protectedComputer); })),
      setupScreen("setup.security.noPassword",
                  starting(therapy, [](SetupFlow& flow) { toSecurity(flow, {false, BiometryKind::none}); })),
      setupScreen("setup.languagePack", starting(therapy, [](SetupFlow& flow) { toLanguagePack(flow); })),
      setupScreen("setup.languagePack.downloading", starting(therapy,
                                                             [](SetupFlow& flow) {
                                                               toLanguagePack(flow);
                                                               flow.startDownload(false);
                                                               flow.downloadProgressed(
                                                                   {0.42, flow.packBytes(), SettingsUI::DownloadPace{
                                                                                                 24e6, 48}});
                                                             })),
      setupScreen("setup.languagePack.noConnection", starting(therapy,
                                                              [](SetupFlow& flow) {
                                                                toLanguagePack(flow);
                                                                flow.startDownload(false);
                                                                flow.downloadEnded(DownloadStop::noConnection);
                                                              })),
      setupScreen("setup.preparing", starting(therapy,
                                              [](SetupFlow& flow) {
                                                toPreparing(flow);
                                                flow.startPreparation(false);
                                                flow.preparationBegan(TolvaCore::Date{820000000 - 75});
                                              })),
      setupScreen("setup.preparing.failed", starting(therapy,
                                                     [](SetupFlow& flow) {
                                                       toPreparing(flow);
                                                       flow.preparationEnded(false);
                                                     })),
      setupScreen("setup.voiceSample", starting(therapy, toVoiceSample)),
      setupScreen("setup.voiceSample.recording", starting(therapy,
                                                          [](SetupFlow& flow) {
                                                            toVoiceSample(flow);
                                                            flow.recordingBegan();
                                                            flow.recordingUpdated({12.5, 0.55});
                                                          })),
      setupScreen("setup.voiceSample.tooShort", starting(therapy,
                                                         [](SetupFlow& flow) {
                                                           toVoiceSample(flow);
                                                           flow.recordingBegan();
                                                           flow.finishSample(12);
                                                         })),
      setupScreen("setup.voiceSample.optional", [] {
        auto options = starting(AppUse::general, toVoiceSample);
        options.recordsVoiceSample = true;
        return options;
      }()),
      setupScreen("setup.done", starting(therapy,
                                         [](SetupFlow& flow) {
                                           toVoiceSample(flow);
                                           flow.skipVoiceSample();
                                         })),
      setupScreen("setup.notSupported", notSupported),
  };
}

}  // namespace tolva::SetupUI

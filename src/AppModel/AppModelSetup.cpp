// First-run setup: the setup model over the environment's services, and
// finishing setup when its screens are done.
// The recorder's headers before Qt, whose "emit" keyword would break them.
#include "RecordingControl/VoiceEnroller.hpp"

#include "AppModel/AppModel.hpp"

#include "AppCore/DiagnosticsService.hpp"
#include "AppCore/InstalledPacks.hpp"
#include "AppCore/ModelPreparer.hpp"
#include "AppModel/MeasuredSpeed.hpp"
#include "DeviceCapacity/SystemDeviceEligibility.hpp"
#include "LanguagePacks/PackCatalog.hpp"
#include "SetupUI/Quick/SetupModel.hpp"

#include <chrono>

namespace tolva::AppModel {

namespace {

// The setup screens stop a download by its pack; the installed packs stop
// every download that runs, and setup runs only one.
class InstalledPacksStopper final : public LanguagesUI::PackDownloadStopping {
 public:
  explicit InstalledPacksStopper(std::shared_ptr<AppCore::InstalledPacks> packs) : packs_(std::move(packs)) {}
  void stopDownload(const LanguagePacks::LanguagePack&) override { packs_->cancel(); }

 private:
  std::shared_ptr<AppCore::InstalledPacks> packs_;
};

// The language of the computer's first preferred locale ("de" of "de_AT").
std::optional<std::string> localeLanguage(const Platform::SystemFacts* facts) {
  if (!facts) return std::nullopt;
  const auto languages = facts->preferredLanguages();
  if (languages.empty()) return std::nullopt;
  const auto& first = languages.front();
  return first.substr(0, first.find_first_of("_-"));
}

// Nothing to record with is the enroller's plain failure.
MakeRecorder enrolmentRecorders(MakeRecorder make) {
  return [make = std::move(make)](const Capture::RecorderConfiguration& configuration) {
    try {
      return make(configuration);
    } catch (const std::exception&) {
      throw SettingsUI::VoiceEnrolmentError(SettingsUI::VoiceEnrolmentFailure::failed);
    }
  };
}

double secondsOfUptime() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::shared_ptr<AppCore::InstalledPacks> AppModel::installedPacks() const {
  if (!environment_) return nullptr;
  auto connection = std::make_shared<AppCore::ConnectionMemory>();
  auto downloader = std::make_shared<AppCore::NetworkPackDownloader>(AppCore::NetworkPackDownloader::Configuration{
      .connection = connection,
      .developmentServer = hooks_.packServer,
      .client = Platform::HttpClient({.certificateAuthorities = hooks_.packServerCertificate}),
      .sharedDirectory = environment_->models.sharedDirectory});
  return std::make_shared<AppCore::InstalledPacks>(AppCore::InstalledPacks::Parts{
      .library = environment_->models.packs,
      .downloader = std::move(downloader),
      .connection = std::move(connection),
      .freeSpace = freeSpace(),
      .speeds = platform_.jobs.speeds});
}

std::shared_ptr<AppCore::ModelPreparer> AppModel::modelPreparer() const {
  if (!environment_) return nullptr;
  return std::make_shared<AppCore::ModelPreparer>(environment_->models, platform_.jobs.speeds,
                                                  platform_.systemFacts ? platform_.systemFacts->osVersionText() : "",
                                                  platform_.wallClock, AppCore::AppDiagnostics::shared(),
                                                  platform_.jobs.sleep);
}

void AppModel::setPendingVoice(std::optional<std::vector<float>> embedding) {
  if (!pendingVoice_) pendingVoice_ = std::make_shared<RecordingControl::PendingVoiceSample>();
  pendingVoice_->setEmbedding(std::move(embedding));
}

void AppModel::beginSetup() {
  if (!environment_) return;
  // A sample recorded for an earlier setup model is not this one's.
  auto pending = std::make_shared<RecordingControl::PendingVoiceSample>();
  pendingVoice_ = pending;
  auto packs = installedPacks();
  auto speeds = platform_.jobs.speeds;
  // Asked on a worker, so it holds what it reads rather than the model.
  auto eligibility = platform_.systemFacts
                         ? std::make_shared<DeviceCapacity::SystemDeviceEligibility>(
                               [speeds, library = environment_->models.packs, language = settings_.defaultLanguage] {
                                 return measuredMinutesPerHour(speeds.get(), library->installedPack(language));
                               },
                               *platform_.systemFacts)
                         : nullptr;
  SetupUI::SetupServices services{
      .library = packs,
      .stopper = std::make_shared<InstalledPacksStopper>(packs),
      .preparer = modelPreparer(),
      .enroller = std::make_shared<RecordingControl::VoiceEnroller>(
          environment_->paths.scratch(), environment_->models.sharedDirectory,
          [pending](const std::vector<float>& embedding) { pending->setEmbedding(embedding); },
          enrolmentRecorders(platform_.makeRecorder)),
      .securityChecker = platform_.deviceSecurity,
      .eligibility = eligibility,
      .diagnostics = std::make_shared<AppCore::DiagnosticsService>(
          environment_->models.packs, speeds, LanguagePacks::PackCatalog::hostedBaseURL(), AppCore::AppDiagnostics::shared())};
  SetupUI::SetupModel::Setup setup{
      .services = std::move(services),
      .flow = {.languageHint = localeLanguage(platform_.systemFacts.get()),
               .languages = LanguagePacks::PackCatalog::offeredLanguages(),
               // The first step asks the use, and the use decides the sample.
               .appUse = std::nullopt,
               .recordsVoiceSample = std::nullopt,
               .checksEligibility = eligibility != nullptr,
               .sampleDuration = 40,
               .minimumSampleDuration = 30,
               .catalogue = {}},
      .paceClock = secondsOfUptime,
      .now = [clock = platform_.wallClock] { return clock->currentDate(); },
      .offersSync = syncCoordinator().isAvailable(),
      .onFinish = [this](const SetupUI::SetupResult& result) { completeSetup(result); }};
  // The old model may be the caller; it goes once control is back in the loop.
  if (setup_) setup_->deleteLater();
  setup_ = new SetupUI::SetupModel(std::move(setup), this);
  emit setupChanged();
  setPhase(Phase::setup);
}

void AppModel::completeSetup(const SetupUI::SetupResult& result, Done done) {
  finishSetup(result.language, result.appUse, [this, done] {
    if (phase_ == Phase::main && setup_) {
      setup_->deleteLater();
      setup_ = nullptr;
      emit setupChanged();
    }
    if (isLibraryOpen() && syncCoordinator().offersTurnOn()) {
      setIsOfferingSyncInSetup(true);
      beginSyncTurnOn();
    }
    if (done) done();
  });
}

}  // namespace tolva::AppModel

#include "AppCore/ModelPreparer.hpp"

#include "DeviceCapacity/ProcessingSpeed.hpp"
#include "LanguagePacks/PackError.hpp"
#include "LanguagePacks/PackManifest.hpp"
#include "Platform/SdBus/BusConnection.hpp"
#include "Recognition/SpeedCheckAudio.hpp"
#include "Recognition/WhisperRecognizer.hpp"
#include "SpeakerSeparation/PyannoteSpeakerSeparator.hpp"
#include "SpeechDetection/SileroSpeechDetector.hpp"
#include "TolvaCore/InMemoryPCM.hpp"

#include <array>
#include <chrono>
#include <cmath>

namespace tolva::AppCore {

namespace fs = std::filesystem;
using Kind = AppServices::DiagnosticEvent::Kind;
using LanguagePacks::PackState;
using Recognition::ModelStage;

namespace {

// The models a preparation readies: recogniser, speech detector, separator.
constexpr std::int64_t preparedModels = 3;
// The frames per read the job center's detector uses.
constexpr std::int64_t detectorFramesPerBlock = 32;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// `subfolder` of the pack's model folder, once every file the recogniser will
// read there is known to stay inside the model folder: a link planted in an
// installed pack must not make the runtime load a file from elsewhere.
template <std::size_t N>
fs::path checkedFolder(const fs::path& modelFolder, const std::string& subfolder,
                       const std::array<const char*, N>& files) {
  for (const auto* name : files) LanguagePacks::PackManifest::File{subfolder + "/" + name, 0, {}}.location(modelFolder);
  return modelFolder / subfolder;
}

}  // namespace

struct ModelPreparer::Engines {
  std::unique_ptr<Recognition::WhisperRecognizer> recognizer;
  std::unique_ptr<SpeechDetection::SileroSpeechDetector> detector;
  std::unique_ptr<SpeakerSeparation::PyannoteSpeakerSeparator> separator;
};

ModelPreparer::ModelPreparer(ModelFiles models, std::shared_ptr<SpeedRecords> speeds, std::string systemVersion,
                             std::shared_ptr<const TolvaCore::WallClock> clock, AppDiagnostics& diagnostics,
                             std::shared_ptr<Platform::SleepInhibitor> sleep)
    : models_(std::move(models)),
      speeds_(std::move(speeds)),
      systemVersion_(std::move(systemVersion)),
      clock_(std::move(clock)),
      diagnostics_(&diagnostics),
      sleep_(std::move(sleep)) {}

ModelPreparer::Engines ModelPreparer::loadedEngines(const LanguagePacks::LanguagePack& pack,
                                                    const std::function<void(double)>& report,
                                                    const TolvaCore::StopToken& stop) {
  const auto state = models_.packs->state(pack).value;
  if (!std::holds_alternative<PackState::Ready>(state) && !std::holds_alternative<PackState::NeedsPreparation>(state))
    throw LanguagePacks::PackError::notInstalled();
  const auto folder = models_.packs->modelDirectory(pack);

  Recognition::WhisperRecognizer::Configuration configuration;
  configuration.modelFolder = checkedFolder(folder, "whisper", Recognition::WhisperRecognizer::modelFiles);
  configuration.modelID = pack.modelID;
  // The tokenizer comes with the model unless the pack names a repository of
  // its own, which the downloader fetched into "tokenizer".
  configuration.tokenizerFolder = checkedFolder(folder, pack.tokenizerRepository ? "tokenizer" : "whisper",
                                                Recognition::WhisperRecognizer::tokenizerFiles);
  auto* diagnostics = diagnostics_;
  configuration.onStage = [diagnostics](ModelStage stage, std::optional<double> seconds) {
    if (seconds) {
      diagnostics->record(Kind::modelStageFinished, static_cast<std::int64_t>(stage), *seconds);
    } else {
      diagnostics->record(Kind::modelStageStarted, static_cast<std::int64_t>(stage));
    }
  };

  Engines engines{std::make_unique<Recognition::WhisperRecognizer>(configuration),
                  std::make_unique<SpeechDetection::SileroSpeechDetector>(models_.sharedDirectory, detectorFramesPerBlock),
                  std::make_unique<SpeakerSeparation::PyannoteSpeakerSeparator>(models_.sharedDirectory)};
  engines.recognizer->prepare([&](double fraction) { report(0.4 * fraction); }, stop);
  TolvaCore::throwIfStopped(stop);
  engines.detector->prepare();
  report(0.45);
  TolvaCore::throwIfStopped(stop);
  engines.separator->prepare();
  report(0.6);
  return engines;
}

void ModelPreparer::measure(const LanguagePacks::LanguagePack& pack, Engines& engines,
                            const std::function<void(double)>& report, const TolvaCore::StopToken& stop) {
  const auto started = std::chrono::steady_clock::now();
  try {
    diagnostics_->record(Kind::modelStageStarted, static_cast<std::int64_t>(ModelStage::speedCheck));
    const auto speed = engines.recognizer->measureSpeed(pack.language.value_or(TolvaCore::LanguageCode("en")), stop);
    diagnostics_->record(Kind::modelStageFinished, static_cast<std::int64_t>(ModelStage::speedCheck), secondsSince(started));
    if (!(speed.secondsPerWindow > 0) || !std::isfinite(speed.secondsPerWindow)) throw SpeedNotMeasured();
    report(0.8);

    TolvaCore::throwIfStopped(stop);
    const auto separationStarted = std::chrono::steady_clock::now();
    diagnostics_->record(Kind::modelStageStarted, static_cast<std::int64_t>(ModelStage::separationCheck));
    TolvaCore::InMemoryPCM sound(16000, Recognition::SpeedCheckAudio::samples());
    engines.separator->separate(sound, {}, {}, stop);
    const auto separationSeconds = secondsSince(separationStarted);
    diagnostics_->record(Kind::modelStageFinished, static_cast<std::int64_t>(ModelStage::separationCheck),
                         separationSeconds);
    report(0.95);

    double minutesPerHour = 0;
    speeds_->update(pack.id, [&](DeviceCapacity::PackSpeedRecord& record) {
      record.record(speed.secondsPerWindow, speed.secondsPerToken, separationSeconds, clock_->currentDate(),
                    systemVersion_, pack.modelID);
      minutesPerHour = record.checkMinutesPerHour().value_or(0);
      return true;
    });
    diagnostics_->record(Kind::speedCheckFinished, {}, secondsSince(started), {},
                         std::llround(minutesPerHour), nullptr,
                         static_cast<std::int64_t>(DeviceCapacity::ProcessingSpeed::rating(minutesPerHour)));
  } catch (...) {
    diagnostics_->record(Kind::speedCheckFailed, {}, secondsSince(started), {}, {}, std::current_exception());
    throw;
  }
}

void ModelPreparer::prepare(const LanguagePacks::LanguagePack& pack, const std::function<void(double)>& onProgress) {
  const auto report = [&](double fraction) { if (onProgress) onProgress(fraction); };
  const auto started = std::chrono::steady_clock::now();
  diagnostics_->record(Kind::preparationStarted, {}, {}, {}, preparedModels);
  try {
    auto engines = loadedEngines(pack, report, {});
    measure(pack, engines, report, {});
    models_.packs->markPrepared(pack);
  } catch (...) {
    diagnostics_->record(Kind::preparationFailed, {}, secondsSince(started), {}, preparedModels, std::current_exception());
    throw;
  }
  diagnostics_->record(Kind::preparationFinished, {}, secondsSince(started), {}, preparedModels);
  report(1);
}

bool ModelPreparer::measureSpeed(const LanguagePacks::LanguagePack& pack, const TolvaCore::StopToken& stop) {
  Platform::SleepHold awake;
  if (sleep_) {
    try {
      awake = sleep_->hold("Preparing the language model");
    } catch (const Platform::BusError&) {
      // Without logind the measurement goes on; only the computer may sleep meanwhile.
    }
  }
  auto engines = loadedEngines(pack, [](double) {}, stop);
  try {
    measure(pack, engines, [](double) {}, stop);
  } catch (const SpeedNotMeasured&) {
    return false;
  }
  return true;
}

}  // namespace tolva::AppCore

#include "AppCore/ModelPreparer.hpp"

#include "AppCore/PackEngineLoader.hpp"
#include "DeviceCapacity/ProcessingSpeed.hpp"
#include "LanguagePacks/PackError.hpp"
#include "Platform/SdBus/BusConnection.hpp"
#include "Recognition/SpeedCheckAudio.hpp"
#include "TolvaCore/InMemoryPCM.hpp"

#include <chrono>
#include <cmath>

namespace tolva::AppCore {

using Kind = AppServices::DiagnosticEvent::Kind;
using LanguagePacks::PackState;
using Recognition::ModelStage;

namespace {

// The models a preparation readies: recogniser, speech detector, separator.
constexpr std::int64_t preparedModels = 3;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

ModelPreparer::ModelPreparer(ModelFiles models, std::shared_ptr<SpeedRecords> speeds, std::string systemVersion,
                             std::shared_ptr<const TolvaCore::WallClock> clock, AppDiagnostics& diagnostics,
                             std::shared_ptr<Platform::SleepInhibitor> sleep)
    : models_(std::move(models)),
      speeds_(std::move(speeds)),
      systemVersion_(std::move(systemVersion)),
      clock_(std::move(clock)),
      diagnostics_(&diagnostics),
      sleep_(std::move(sleep)) {}

PackEngineSet ModelPreparer::loadedEngines(const LanguagePacks::LanguagePack& pack,
                                          const std::function<void(double)>& report, const TolvaCore::StopToken& stop) {
  const auto state = models_.packs->state(pack).value;
  if (!std::holds_alternative<PackState::Ready>(state) && !std::holds_alternative<PackState::NeedsPreparation>(state))
    throw LanguagePacks::PackError::notInstalled();
  auto* diagnostics = diagnostics_;
  PackEngineLoading loading;
  loading.onProgress = [&](double fraction) { report(0.6 * fraction); };
  loading.onStage = [diagnostics](ModelStage stage, std::optional<double> seconds) {
    if (seconds) {
      diagnostics->record(Kind::modelStageFinished, static_cast<std::int64_t>(stage), *seconds);
    } else {
      diagnostics->record(Kind::modelStageStarted, static_cast<std::int64_t>(stage));
    }
  };
  return loadPackEngines(models_, pack, stop, loading);
}

void ModelPreparer::measure(const LanguagePacks::LanguagePack& pack, PackEngineSet& engines,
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

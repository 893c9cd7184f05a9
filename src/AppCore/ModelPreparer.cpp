#include "AppCore/ModelPreparer.hpp"

#include "Recognition/WhisperRecognizer.hpp"

#include <cmath>

namespace tolva::AppCore {

ModelPreparer::ModelPreparer(ModelFiles models, std::shared_ptr<SpeedRecords> speeds, std::string systemVersion,
                             std::shared_ptr<const TolvaCore::WallClock> clock)
    : models_(std::move(models)), speeds_(std::move(speeds)), systemVersion_(std::move(systemVersion)), clock_(std::move(clock)) {}

void ModelPreparer::prepare(const LanguagePacks::LanguagePack& pack, const std::function<void(double)>& onProgress) {
  const auto report = [&](double fraction) { if (onProgress) onProgress(fraction); };
  const auto folder = models_.packs->modelDirectory(pack);
  Recognition::WhisperRecognizer::Configuration configuration;
  configuration.modelFolder = folder / "whisper";
  configuration.modelID = pack.modelID;
  if (std::filesystem::exists(folder / "tokenizer" / "tokenizer.json")) configuration.tokenizerFolder = folder / "tokenizer";
  Recognition::WhisperRecognizer recognizer(configuration);
  recognizer.prepare([&](double fraction) { report(0.6 * fraction); });

  const auto language = pack.language.value_or(TolvaCore::LanguageCode("en"));
  const auto speed = recognizer.measureSpeed(language);
  if (!(speed.secondsPerWindow > 0) || !std::isfinite(speed.secondsPerWindow)) throw SpeedNotMeasured();
  report(0.95);

  auto record = speeds_->record(pack.id);
  record.record(speed.secondsPerWindow, speed.secondsPerToken, std::nullopt, clock_->currentDate(), systemVersion_, pack.modelID);
  speeds_->save(pack.id, record);
  models_.packs->markPrepared(pack);
  report(1);
}

}  // namespace tolva::AppCore

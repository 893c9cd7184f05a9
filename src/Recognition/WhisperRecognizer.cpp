#include "Recognition/WhisperRecognizer.hpp"

#include "Platform/WhisperRuntime/SegmentSeeker.hpp"
#include "Platform/WhisperRuntime/WhisperModelFolder.hpp"
#include "Platform/WhisperRuntime/WhisperTextDecoder.hpp"
#include "Recognition/ChunkDecodingSettings.hpp"
#include "Recognition/ChunkSegmentSeeker.hpp"
#include "Recognition/ChunkTextDecoder.hpp"
#include "Recognition/RecognitionAssembly.hpp"
#include "Recognition/RecognitionError.hpp"
#include "Recognition/SpeedCheckAudio.hpp"

#include <algorithm>
#include <chrono>

namespace tolva::Recognition {
namespace {

using Clock = std::chrono::steady_clock;
using WhisperRuntime::WhisperModelFolder;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void report(const TolvaCore::ProgressHandler& progress, double fraction) {
  if (progress) progress(fraction);
}

void reportStage(const WhisperRecognizer::StageHandler& onStage, ModelStage stage, std::optional<double> seconds) {
  if (onStage) onStage(stage, seconds);
}

// Loads each stage once by itself and times it; the loaded stage is dropped
// at once, the runtime loads its own afterwards.
void preloadStages(const std::filesystem::path& modelFolder, const WhisperRecognizer::StageHandler& onStage,
                   const TolvaCore::StopToken& stop) {
  const WhisperModelFolder folder(modelFolder);
  const std::pair<ModelStage, std::function<void()>> stages[] = {
      {ModelStage::featureExtractor, [&] { folder.loadMelSpectrogram(); }},
      {ModelStage::textDecoder, [&] { folder.loadTextDecoder(); }},
      {ModelStage::audioEncoder, [&] { folder.loadAudioEncoder(); }},
  };
  for (const auto& [stage, load] : stages) {
    TolvaCore::throwIfStopped(stop);
    reportStage(onStage, stage, std::nullopt);
    const auto started = Clock::now();
    load();
    reportStage(onStage, stage, secondsSince(started));
  }
}

std::shared_ptr<WhisperEngine> makeEngine(const WhisperRecognizer::Configuration& configuration,
                                          const std::filesystem::path& tokenizerFolder,
                                          const TolvaCore::ProgressHandler& progress, const TolvaCore::StopToken& stop) {
  report(progress, 0.0);
  auto engine = std::make_shared<WhisperEngine>();
  WhisperRuntime::WhisperPipelineConfig pipeline;
  pipeline.modelFolder = configuration.modelFolder;
  pipeline.tokenizerFolder = tokenizerFolder;
  pipeline.textDecoder =
      std::make_shared<ChunkTextDecoder>(std::make_shared<WhisperRuntime::WhisperTextDecoder>(), configuration.beamSize);
  pipeline.segmentSeeker = std::make_shared<ChunkSegmentSeeker>(std::make_shared<WhisperRuntime::SegmentSeeker>());
  engine->kit = std::make_unique<WhisperRuntime::WhisperPipeline>(std::move(pipeline));

  preloadStages(configuration.modelFolder, configuration.onStage, stop);
  report(progress, 0.9);
  reportStage(configuration.onStage, ModelStage::loading, std::nullopt);
  const auto started = Clock::now();
  engine->kit->loadModels();
  reportStage(configuration.onStage, ModelStage::loading, secondsSince(started));
  return engine;
}

}  // namespace

WhisperRecognizer::WhisperRecognizer(Configuration configuration) : configuration_([&] {
  auto stored = std::move(configuration);
  stored.beamSize = stored.beamSize < 2 ? 1 : stored.beamSize;
  return stored;
}()) {}

WhisperRecognizer::~WhisperRecognizer() {
  executor_.shutdown();
  if (loading_) loading_->wait();
}

std::filesystem::path WhisperRecognizer::tokenizerFolder() const {
  return configuration_.tokenizerFolder.value_or(configuration_.modelFolder);
}

std::vector<std::filesystem::path> WhisperRecognizer::missingModelFiles() const {
  const WhisperModelFolder folder(configuration_.modelFolder);
  std::vector<std::filesystem::path> missing;
  for (const auto stage : {WhisperRuntime::ModelStage::melSpectrogram, WhisperRuntime::ModelStage::audioEncoder,
                           WhisperRuntime::ModelStage::textDecoder}) {
    for (auto& file : folder.missingFiles(stage)) {
      if (std::find(missing.begin(), missing.end(), file) == missing.end()) missing.push_back(std::move(file));
    }
  }
  return missing;
}

void WhisperRecognizer::prepare(const TolvaCore::ProgressHandler& progress, const TolvaCore::StopToken& stop) {
  struct Ticket {
    std::optional<EngineFuture> load;  // absent: already loaded
    bool first = false;
    // The first caller's stop reaches the load, from before the load starts.
    std::unique_ptr<std::stop_callback<std::function<void()>>> cancelOnStop;
  };
  auto ticket = executor_
                    .submit([&] {
                      if (engine_) return Ticket{};
                      if (loading_) return Ticket{*loading_, false, nullptr};
                      if (auto missing = missingModelFiles(); !missing.empty()) {
                        throw RecognitionError::modelFilesMissing(std::move(missing));
                      }
                      const auto tokenizerFile = tokenizerFolder() / "tokenizer.json";
                      if (!configuration_.downloadsMissingTokenizer && !std::filesystem::exists(tokenizerFile)) {
                        throw RecognitionError::tokenizerMissing(tokenizerFile);
                      }
                      auto cancel = std::make_shared<TolvaCore::StopSource>();
                      auto cancelOnStop = std::make_unique<std::stop_callback<std::function<void()>>>(
                          stop, [cancel] { cancel->request_stop(); });
                      loading_ = std::async(std::launch::async, [configuration = configuration_, folder = tokenizerFolder(),
                                                                 progress, token = cancel->get_token()] {
                                   return makeEngine(configuration, folder, progress, token);
                                 }).share();
                      return Ticket{*loading_, true, std::move(cancelOnStop)};
                    })
                    .get();
  if (ticket.load) {
    ticket.load->wait();
    ticket.cancelOnStop.reset();
    if (ticket.first) {
      // Only the caller that started the load stores its engine.
      executor_
          .submit([&] {
            loading_.reset();
            engine_ = ticket.load->get();
          })
          .get();
    } else {
      ticket.load->get();
    }
  }
  report(progress, 1.0);
}

std::shared_ptr<WhisperEngine> WhisperRecognizer::loadedEngine() const {
  if (!engine_) throw RecognitionError::notPrepared();
  return engine_;
}

TolvaCore::RawRecognition WhisperRecognizer::recognize(const std::vector<float>& samples,
                                                       const TolvaCore::DecodingOptions& options) {
  return executor_
      .submit([&] {
        const auto engine = loadedEngine();
        const auto sampleCount = static_cast<std::int64_t>(samples.size());
        if (samples.size() > maximumSamples) throw RecognitionError::chunkTooLong(sampleCount);
        if (samples.empty()) return TolvaCore::RawRecognition::empty();
        const auto language = whisperLanguage(options.language);
        if (!engine->supports(language)) throw RecognitionError::unsupportedLanguage(options.language);
        if (options.wordTimestamps && !engine->kit->textDecoder().supportsWordTimestamps()) {
          throw RecognitionError::wordTimingsUnavailable();
        }
        auto prompt = options.initialPrompt ? engine->promptTokens(*options.initialPrompt) : std::vector<std::int64_t>{};
        if (options.conditionOnPreviousText) throw RecognitionError::unsupportedOption("conditionOnPreviousText");

        const auto settings = chunkDecodingOptions(
            {language, options.temperatureFallback, options.wordTimestamps, std::move(prompt), sampleCount});
        engine->installTermBias(options.terms, configuration_.termBias);
        const auto results = engine->kit->transcribe(samples, settings);
        std::string text;
        std::vector<WhisperRuntime::TranscriptionSegment> segments;
        for (const auto& result : results) {
          if (&result != &results.front()) text += ' ';
          text += result.text;
          segments.insert(segments.end(), result.segments.begin(), result.segments.end());
        }
        return assembleRecognition(text, segments, options.wordTimestamps, static_cast<double>(sampleCount) / 16000.0);
      })
      .get();
}

RecognitionSpeed WhisperRecognizer::measureSpeed(const TolvaCore::LanguageCode& language, const TolvaCore::StopToken& stop) {
  return executor_
      .submit([&] {
        const auto engine = loadedEngine();
        const auto code = whisperLanguage(language);
        if (!engine->supports(code)) throw RecognitionError::unsupportedLanguage(language);
        const auto samples = SpeedCheckAudio::samples();
        const auto settings = chunkDecodingOptions({code, false, engine->kit->textDecoder().supportsWordTimestamps(), {},
                                                    static_cast<std::int64_t>(samples.size())});
        engine->installTermBias({}, configuration_.termBias);
        TolvaCore::throwIfStopped(stop);
        for (int run = 0;; ++run) {
          const auto started = Clock::now();
          const auto results = engine->kit->transcribe(samples, settings);
          const double elapsed = secondsSince(started);
          if (run == 1) {
            std::vector<WhisperRuntime::TranscriptionTimings> timings;
            for (const auto& result : results) timings.push_back(result.timings);
            return RecognitionSpeed::fromRuns(timings, elapsed);
          }
          // The first run only warms the caches up.
          TolvaCore::throwIfStopped(stop);
        }
      })
      .get();
}

void WhisperRecognizer::unload() noexcept {
  executor_
      .submit([this] {
        const auto engine = std::move(engine_);
        engine_.reset();
        if (engine) engine->kit->unloadModels();
      })
      .get();
}

}  // namespace tolva::Recognition

#pragma once
#include "Recognition/ModelHub.hpp"
#include "Recognition/ModelStage.hpp"
#include "Recognition/RecognitionSpeed.hpp"
#include "Recognition/TermBiasStrength.hpp"
#include "Recognition/WhisperEngine.hpp"
#include "TolvaCore/Recognizing.hpp"
#include "TolvaCore/SerialExecutor.hpp"
#include "TolvaCore/StopToken.hpp"

#include <array>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace tolva::Recognition {

// The speech recogniser over a Whisper checkpoint folder ("config.json",
// "model.safetensors", "generation_config.json") and its "tokenizer.json".
// Every operation runs on the recogniser's own executor, one at a time, and
// blocks its caller; only the waiting for a load in flight happens off the
// executor, so a second `prepare` joins that load instead of starting one.
// Recognition and the speed check hold the executor for their whole length:
// the installed decoder is not safe for two transcriptions at once.
class WhisperRecognizer final : public TolvaCore::Recognizing {
 public:
  // Called with no seconds when a loading stage starts and with its duration
  // when it ends; from the loading thread, so it must be safe from any thread.
  using StageHandler = std::function<void(ModelStage stage, std::optional<double> seconds)>;

  struct Configuration {
    std::filesystem::path modelFolder;
    std::string modelID;
    std::optional<std::filesystem::path> tokenizerFolder;  // absent: the model folder
    // When true, `prepare` does not check for "tokenizer.json" itself and a
    // missing one fails in the runtime's loading instead.
    bool downloadsMissingTokenizer = false;
    std::int64_t beamSize = 1;  // below 2 is kept as 1: greedy decoding only
    TermBiasStrength termBias = TermBiasStrength::standard();
    StageHandler onStage;
  };

  // The tokenizer's files on the model hub, in the order they are fetched.
  static constexpr std::array<const char*, 2> tokenizerFiles{"tokenizer.json", "tokenizer_config.json"};
  // The checkpoint's files of a model variant, in the order they are fetched.
  static constexpr std::array<const char*, 3> modelFiles{"config.json", "generation_config.json", "model.safetensors"};

  // Stores the configuration; reads nothing from disk.
  explicit WhisperRecognizer(Configuration configuration);
  // Waits for a load in flight and for the executor's queued work.
  ~WhisperRecognizer() override;

  const Configuration& configuration() const { return configuration_; }

  std::string modelID() const override { return configuration_.modelID; }

  // Loads the model once. Progress: 0 when loading starts and 0.9 after the
  // stages were loaded one by one (both from the loading thread), 1 at the
  // end from the caller; a call on a loaded recogniser, or one that joins a
  // load in flight, sees only 1. Throws, before loading anything,
  // RecognitionError::modelFilesMissing (every missing file of the stages
  // MelSpectrogram, AudioEncoder, TextDecoder, in that order) or
  // tokenizerMissing; then the runtime's WhisperRuntimeError, passed on
  // unchanged to every waiting caller. When `stop` is requested, the first
  // caller's load ends with CancellationError before its next stage; joining
  // callers' tokens do not stop the load. After any failure nothing is loaded.
  void prepare(const TolvaCore::ProgressHandler& progress, const TolvaCore::StopToken& stop);
  void prepare(const TolvaCore::ProgressHandler& progress) override { prepare(progress, {}); }

  // One chunk of at most 480,000 samples at 16 kHz, decoded by itself. Checks
  // in this order: notPrepared; chunkTooLong; no samples give
  // RawRecognition::empty(); unsupportedLanguage (unknown to Whisper, then
  // not served by the model); wordTimingsUnavailable when the model gives no
  // word times; unsupportedOption "conditionOnPreviousText". Installs the
  // term bias for `options.terms`, which stays installed. Runtime failures
  // pass unchanged; wordTimingsUnavailable also when text came back without words.
  TolvaCore::RawRecognition recognize(const std::vector<float>& samples, const TolvaCore::DecodingOptions& options) override;

  // Times two transcriptions of SpeedCheckAudio (the first only warms up)
  // with no term bias, which stays removed. Throws notPrepared,
  // unsupportedLanguage, CancellationError when `stop` is requested before a
  // run, and passes runtime failures on.
  RecognitionSpeed measureSpeed(const TolvaCore::LanguageCode& language, const TolvaCore::StopToken& stop = {});

  // Releases the loaded model; a load in flight goes on and is kept.
  void unload() noexcept override;

  // Fetches the files of `variant` in `repository` into the folder `into` /
  // `variant`, skipping files already there, and returns that folder.
  // Progress after each file. Throws RecognitionError::modelFilesMissing
  // (the file's destination) for an answer other than 200 or names that form
  // no address; transfer and file-system failures pass unchanged. Each file
  // is moved into place only when complete.
  static std::filesystem::path downloadModel(ModelHub& hub, const std::string& variant, const std::string& repository,
                                             const std::filesystem::path& into, const TolvaCore::ProgressHandler& progress);

  // Fetches "tokenizer.json", then "tokenizer_config.json", of `repository`
  // into `into` (created when missing), skipping files already there;
  // progress 0.5 and 1 after each. Throws RecognitionError::tokenizerMissing
  // (the file's destination) for an answer other than 200 or a repository
  // that forms no address; nothing is left of such a file and the next one
  // is not asked for. Transfer and file-system failures pass unchanged.
  static void fetchTokenizer(ModelHub& hub, const std::string& repository, const std::filesystem::path& into,
                             const TolvaCore::ProgressHandler& progress);

 private:
  using EngineFuture = std::shared_future<std::shared_ptr<WhisperEngine>>;

  std::vector<std::filesystem::path> missingModelFiles() const;
  std::filesystem::path tokenizerFolder() const;
  std::shared_ptr<WhisperEngine> loadedEngine() const;

  const Configuration configuration_;
  std::shared_ptr<WhisperEngine> engine_;  // on the executor only
  std::optional<EngineFuture> loading_;    // on the executor only
  TolvaCore::SerialExecutor executor_;     // last: stops before the members go
};

}  // namespace tolva::Recognition

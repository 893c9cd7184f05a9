#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "Platform/DiarizationRuntime/ModelSet.hpp"
#include "SpeakerSeparation/PyannoteSettings.hpp"
#include "SpeakerSeparation/SeparationModelDownloading.hpp"
#include "TolvaCore/SerialExecutor.hpp"
#include "TolvaCore/SpeakerSeparating.hpp"

namespace tolva::SpeakerSeparation {

// The speaker separator: who speaks when in a 16 kHz track, the voice of a
// single speaker, and voice embeddings of stretches, from the diarization
// runtime's segmentation and embedding networks. The models lie in the
// folder "speaker-diarization" below the shared models folder; they are
// loaded on first use and kept until `unload()`. Checks, loading and the
// conversion of results run on the separator's own executor one at a time;
// the networks run on the calling thread, so two calls may diarize at once.
// The blocking calls must not be made from the separator's progress handler.
class PyannoteSpeakerSeparator final : public TolvaCore::SpeakerSeparating {
 public:
  // Stores the folder and settings; loads nothing and touches nothing on disk.
  explicit PyannoteSpeakerSeparator(std::filesystem::path modelsDirectory,
                                    PyannoteSettings settings = PyannoteSettings::standard());

  // <modelsDirectory>/speaker-diarization.
  static std::filesystem::path modelFolder(const std::filesystem::path& modelsDirectory);
  // The five model files in ascending name order.
  static std::vector<std::filesystem::path> modelFiles(const std::filesystem::path& modelsDirectory);
  // Those of modelFiles that do not exist, in the same order; content is not checked.
  static std::vector<std::filesystem::path> missingModelFiles(const std::filesystem::path& modelsDirectory);
  static bool isModelPresent(const std::filesystem::path& modelsDirectory);
  // The psi vector of a "plda-parameters.json". Throws
  // SpeakerSeparationError::unreadableSpeakerParameters whatever is wrong.
  static std::vector<double> readSpeakerParameters(const std::filesystem::path& file);
  // Fetches the models through `downloader` unless all are present, passing
  // its progress on, then reports 1.0. A failed download is passed on and
  // nothing more is reported; the files are not checked again here.
  static void downloadModels(const std::filesystem::path& modelsDirectory, SeparationModelDownloading& downloader,
                             const TolvaCore::ProgressHandler& progress);
  // The embedding of the speaker with the most time in `turns` (the lower
  // id between equal totals). Throws SpeakerSeparationError::noSpeechInClip
  // without turns or when that speaker has no embedding.
  static std::vector<float> singleSpeakerEmbedding(const TolvaCore::Diarization& diarization);

  // Loads the models ahead of the first use. Throws what loadedModels throws.
  void prepare();
  // Drops the kept models; the next use loads them again.
  void unload();
  // The kept models, loaded first when absent. Throws
  // SpeakerSeparationError::modelsMissing listing every absent file (checked
  // again on the next call), unreadableSpeakerParameters for a broken
  // parameter file, and the runtime's DiarizationError when a network cannot
  // be loaded. Nothing is kept after a failure.
  std::shared_ptr<const DiarizationRuntime::ModelSet> loadedModels();

  // Checks in this order: unsupportedSampleRate unless the rate is exactly
  // 16000; invalidHint; then a source without frames gives
  // Diarization::empty() without loading or reporting anything. Otherwise
  // reports 0, up to 0.95 while the networks run (from their threads), and 1
  // at the end; a source without speech gives Diarization::empty(). Throws CancellationError once
  // `stop` is requested, and passes on failures of loading, of the diarizer
  // and of reading the source.
  TolvaCore::Diarization separate(TolvaCore::PCMSource& source, const TolvaCore::SpeakerCountHint& hint,
                                  const TolvaCore::ProgressHandler& progress, const TolvaCore::StopToken& stop) override;
  // singleSpeakerEmbedding of the source separated as exactly one speaker;
  // an empty or silent clip throws noSpeechInClip.
  std::vector<float> separateSingleSpeaker(TolvaCore::PCMSource& source) override;
  // One voiceprint per range, each carrying the range as asked and the
  // embedding of its voiceprintSpans stretch. unsupportedSampleRate first;
  // no ranges or no frames give none without loading the models.
  std::vector<TolvaCore::Voiceprint> voiceprints(TolvaCore::PCMSource& source,
                                                 const std::vector<TolvaCore::SampleRange>& ranges) override;

 private:
  std::shared_ptr<const DiarizationRuntime::ModelSet> keptModels();

  const std::filesystem::path modelsDirectory_;
  const PyannoteSettings settings_;
  std::shared_ptr<const DiarizationRuntime::ModelSet> models_;  // touched only on the executor
  TolvaCore::SerialExecutor executor_;                          // last: stops before the members go
};

}  // namespace tolva::SpeakerSeparation

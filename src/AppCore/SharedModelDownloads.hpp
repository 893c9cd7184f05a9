#pragma once
#include "AppCore/PackTransfer.hpp"
#include "Platform/Http/HttpClient.hpp"
#include "SpeakerSeparation/SeparationModelDownloading.hpp"
#include "SpeechDetection/SileroModelDownloading.hpp"

#include <filesystem>
#include <stop_token>
#include <string>

namespace tolva::AppCore {

// Fetches the models every pack shares from the maker's model server: the
// folder of the same name beside its "manifest.json" ("silero-vad",
// "speaker-diarization"), each file checked against its size and SHA-256
// before it is moved into the shared models folder. The partial bytes wait
// in a hidden transfer folder there, so a stopped fetch continues later.
class SharedModelDownloads final : public SpeechDetection::SileroModelDownloading,
                                   public SpeakerSeparation::SeparationModelDownloading {
 public:
  // `address` gives the server address of a path below the shared models' base.
  SharedModelDownloads(PackTransfer::Address address, Platform::HttpClient client, std::stop_token stop)
      : address_(std::move(address)), client_(std::move(client)), stop_(std::move(stop)) {}

  // Both throw what PackTransfer::fetchManifest and PackTransfer::run throw.
  void downloadSileroModel(const std::filesystem::path& modelsDirectory,
                           const TolvaCore::ProgressHandler& progress) override;
  void downloadSeparationModels(const std::filesystem::path& modelsDirectory,
                                const TolvaCore::ProgressHandler& progress) override;

 private:
  void fetch(const std::string& folder, const std::filesystem::path& modelsDirectory,
             const TolvaCore::ProgressHandler& progress);

  PackTransfer::Address address_;
  Platform::HttpClient client_;
  std::stop_token stop_;
};

}  // namespace tolva::AppCore

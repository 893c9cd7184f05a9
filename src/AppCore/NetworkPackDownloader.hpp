#pragma once
#include "AppCore/AppDiagnostics.hpp"
#include "AppCore/BackgroundTransfers.hpp"
#include "AppCore/ConnectionMemory.hpp"
#include "LanguagePacks/PackDownloading.hpp"
#include "Platform/Http/HttpClient.hpp"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

namespace tolva::AppCore {

// Fetches a pack's files over HTTPS from the maker's model server or the
// public model hub: the server's "manifest.json" beside the files first, then
// each file it lists, checked against its size and SHA-256, into the model
// folder's "whisper" subfolder; the tokenizer, when the pack names a
// repository, into "tokenizer"; then the shared models when missing
// (SharedModelDownloads). With background transfers a stopped
// download continues later from the bytes on disk; without, the partial
// files live in the model folder and go with it.
class NetworkPackDownloader final : public LanguagePacks::PackDownloading {
 public:
  struct Configuration {
    std::shared_ptr<ConnectionMemory> connection = nullptr;
    std::shared_ptr<BackgroundTransfers> transfers = nullptr;
    // Stands in for every hosted pack's base address (a development server).
    std::optional<std::string> developmentServer = std::nullopt;
    // The public model hub's base address, e.g. "https://host/".
    std::string hubAddress = {};
    Platform::HttpClient client = {};
    // Where each download's start, end and failure are logged.
    AppDiagnostics* diagnostics = &AppDiagnostics::shared();
    // The folder of the models every pack shares. When given with an address
    // (or the development server), a download also fetches the speech
    // detector's and the separator's models there unless they are present.
    std::optional<std::filesystem::path> sharedDirectory = std::nullopt;
    // The maker's server address below which the shared models' folders lie.
    std::optional<std::string> sharedModelsAddress = std::nullopt;
  };

  explicit NetworkPackDownloader(Configuration configuration) : configuration_(std::move(configuration)) {}

  // Throws LanguagePacks::PackError::unavailable for a pack not yet available
  // or a manifest that does not validate, TransferError for a bad answer or
  // a damaged file, std::system_error with a UrlError for the network (and
  // UrlError::cancelled after `cancel`), std::filesystem::filesystem_error.
  // The connection memory notes every outcome; the diagnostics log the start
  // and the end: finished, paused (stopped with bytes kept) or failed.
  void download(const LanguagePacks::LanguagePack& pack, const std::filesystem::path& modelFolder, Progress progress) override;

  // As `download`, reporting bytes received and the whole, stopping when
  // `stop` is requested.
  void download(const LanguagePacks::LanguagePack& pack, const std::filesystem::path& modelFolder,
                const PackTransfer::Progress& bytes, std::stop_token stop);

  bool canPause(const LanguagePacks::LanguagePack& pack) const override;

  std::shared_ptr<BackgroundTransfers> transfers() const { return configuration_.transfers; }

  // Stops the downloads that run now.
  void cancel();

 private:
  void fetchFiles(const LanguagePacks::LanguagePack& pack, const std::filesystem::path& modelFolder,
                  const PackTransfer::Progress& bytes, std::stop_token stop);
  void fetchSharedModels(std::stop_token stop);

  Configuration configuration_;
  std::mutex lock_;
  std::stop_source stopSource_;
};

}  // namespace tolva::AppCore

#include "AppCore/NetworkPackDownloader.hpp"

#include "AppCore/SharedModelDownloads.hpp"
#include "AppCore/TransferError.hpp"
#include "LanguagePacks/PackError.hpp"
#include "Platform/Http/UrlError.hpp"
#include "Recognition/WhisperRecognizer.hpp"
#include "SpeakerSeparation/PyannoteSpeakerSeparator.hpp"
#include "SpeechDetection/SileroSpeechDetector.hpp"

#include <chrono>
#include <variant>

namespace tolva::AppCore {

namespace fs = std::filesystem;
using LanguagePacks::LanguagePack;
using LanguagePacks::PackError;
using LanguagePacks::PackSource;

namespace {

// Percent-encodes every byte but the unreserved ones and "/", so a file name
// cannot change the address's meaning.
std::string encodedPath(const std::string& path) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string joined(std::string base, const std::string& folder) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  return folder.empty() ? base : base + "/" + encodedPath(folder);
}

}  // namespace

bool NetworkPackDownloader::canPause(const LanguagePack& pack) const {
  return pack.isDownloadable() && configuration_.transfers != nullptr;
}

void NetworkPackDownloader::cancel() {
  std::lock_guard guard(lock_);
  stopSource_.request_stop();
  stopSource_ = {};
}

void NetworkPackDownloader::download(const LanguagePack& pack, const fs::path& modelFolder, Progress progress) {
  std::stop_token stop;
  {
    std::lock_guard guard(lock_);
    stop = stopSource_.get_token();
  }
  download(pack, modelFolder, [&](PackTransfer::Bytes bytes) {
    if (progress && bytes.total > 0) progress(static_cast<double>(bytes.received) / static_cast<double>(bytes.total));
  }, stop);
}

void NetworkPackDownloader::download(const LanguagePack& pack, const fs::path& modelFolder,
                                     const PackTransfer::Progress& bytes, std::stop_token stop) {
  using Kind = AppServices::DiagnosticEvent::Kind;
  auto& diagnostics = *configuration_.diagnostics;
  const auto started = std::chrono::steady_clock::now();
  const auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
  diagnostics.record(Kind::downloadStarted);
  try {
    fetchFiles(pack, modelFolder, bytes, stop);
  } catch (const std::system_error& error) {
    if (configuration_.connection) configuration_.connection->note(error.code());
    diagnostics.record(stop.stop_requested() && canPause(pack) ? Kind::downloadPaused : Kind::downloadFailed, {},
                       seconds(), {}, {}, std::current_exception());
    throw;
  } catch (...) {
    diagnostics.record(Kind::downloadFailed, {}, seconds(), {}, {}, std::current_exception());
    throw;
  }
  if (configuration_.connection) configuration_.connection->note({});
  diagnostics.record(Kind::downloadFinished, {}, seconds());
}

void NetworkPackDownloader::fetchFiles(const LanguagePack& pack, const fs::path& modelFolder,
                                       const PackTransfer::Progress& bytes, std::stop_token stop) {
  std::function<std::string(const std::string&)> address;
  if (const auto* hosted = std::get_if<PackSource::Hosted>(&pack.source.value)) {
    const auto base = joined(configuration_.developmentServer.value_or(hosted->baseURL), hosted->folder);
    address = [base](const std::string& path) { return base + "/" + encodedPath(path); };
  } else if (const auto* hub = std::get_if<PackSource::HuggingFace>(&pack.source.value)) {
    const Recognition::ModelHub modelHub(configuration_.hubAddress, nullptr);
    address = [modelHub, hub](const std::string& path) {
      const auto url = modelHub.fileAddress(hub->repository, hub->folder.empty() ? path : hub->folder + "/" + path);
      if (!url) throw PackError::unavailable();
      return *url;
    };
  } else {
    throw PackError::unavailable();
  }

  const auto& client = configuration_.client;
  const auto manifest = PackTransfer::fetchManifest(address, client);

  std::optional<BackgroundTransfers::Running> running;
  fs::path transferFolder = modelFolder / ".transfer";
  if (configuration_.transfers) {
    transferFolder = configuration_.transfers->folder(pack.id);
    running.emplace(*configuration_.transfers, pack.id);
  }
  PackTransfer(transferFolder).run(manifest, address, modelFolder / "whisper", client, bytes, stop);

  if (pack.tokenizerRepository) {
    Recognition::ModelHub modelHub(configuration_.hubAddress, std::make_shared<Recognition::HttpHubFetching>(client));
    Recognition::WhisperRecognizer::fetchTokenizer(modelHub, *pack.tokenizerRepository, modelFolder / "tokenizer", {});
  }
  fetchSharedModels(stop);
  running.reset();
  if (configuration_.transfers) {
    configuration_.transfers->discard(pack.id);
  } else {
    fs::remove_all(transferFolder);
  }
}

void NetworkPackDownloader::fetchSharedModels(std::stop_token stop) {
  const auto& base = configuration_.developmentServer ? configuration_.developmentServer : configuration_.sharedModelsAddress;
  if (!configuration_.sharedDirectory || !base) return;
  const auto root = joined(*base, "");
  SharedModelDownloads shared([root](const std::string& path) { return root + "/" + encodedPath(path); },
                              configuration_.client, stop);
  SpeechDetection::SileroSpeechDetector::downloadModel(*configuration_.sharedDirectory, shared, {});
  SpeakerSeparation::PyannoteSpeakerSeparator::downloadModels(*configuration_.sharedDirectory, shared, {});
}

}  // namespace tolva::AppCore

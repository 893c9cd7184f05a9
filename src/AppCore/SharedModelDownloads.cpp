#include "AppCore/SharedModelDownloads.hpp"

namespace tolva::AppCore {

namespace fs = std::filesystem;

void SharedModelDownloads::downloadSileroModel(const fs::path& modelsDirectory, const TolvaCore::ProgressHandler& progress) {
  fetch("silero-vad", modelsDirectory, progress);
}

void SharedModelDownloads::downloadSeparationModels(const fs::path& modelsDirectory,
                                                    const TolvaCore::ProgressHandler& progress) {
  fetch("speaker-diarization", modelsDirectory, progress);
}

void SharedModelDownloads::fetch(const std::string& folder, const fs::path& modelsDirectory,
                                 const TolvaCore::ProgressHandler& progress) {
  const PackTransfer::Address address = [&](const std::string& path) { return address_(folder + "/" + path); };
  const auto manifest = PackTransfer::fetchManifest(address, client_);
  const auto transferFolder = modelsDirectory / ("." + folder + ".transfer");
  PackTransfer(transferFolder).run(manifest, address, modelsDirectory / folder, client_, [&](PackTransfer::Bytes bytes) {
    if (progress && bytes.total > 0) progress(static_cast<double>(bytes.received) / static_cast<double>(bytes.total));
  }, stop_);
  fs::remove_all(transferFolder);
}

}  // namespace tolva::AppCore

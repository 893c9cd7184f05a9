// The recogniser's two downloads from the model hub. A file is written
// under its final name only once its whole body arrived with status 200, so
// a folder never holds a partial file; nothing fetched is ever executed.
#include "Recognition/RecognitionError.hpp"
#include "Recognition/WhisperRecognizer.hpp"
#include "TolvaCore/PathComponent.hpp"
#include "TolvaCore/PrivateFiles.hpp"

namespace tolva::Recognition {
namespace {

void report(const TolvaCore::ProgressHandler& progress, double fraction) {
  if (progress) progress(fraction);
}

// Fetches one file unless present; false when the hub did not answer 200.
bool fetchFile(ModelHub& hub, const std::string& url, const std::filesystem::path& destination) {
  if (std::filesystem::exists(destination)) return true;
  const auto response = hub.get(url);
  if (response.status != 200) return false;
  TolvaCore::writePrivateFileAtomically(destination, response.body);
  return true;
}

}  // namespace

std::filesystem::path WhisperRecognizer::downloadModel(ModelHub& hub, const std::string& variant, const std::string& repository,
                                                       const std::filesystem::path& into,
                                                       const TolvaCore::ProgressHandler& progress) {
  if (!TolvaCore::isPlainPathComponent(variant)) throw RecognitionError::modelFilesMissing({into / variant});
  const auto folder = into / variant;
  TolvaCore::createPrivateFolders(folder);
  for (std::size_t i = 0; i < modelFiles.size(); ++i) {
    const auto destination = folder / modelFiles[i];
    const auto url = hub.fileAddress(repository, variant + "/" + modelFiles[i]);
    if (!url || !fetchFile(hub, *url, destination)) throw RecognitionError::modelFilesMissing({destination});
    report(progress, static_cast<double>(i + 1) / static_cast<double>(modelFiles.size()));
  }
  return folder;
}

void WhisperRecognizer::fetchTokenizer(ModelHub& hub, const std::string& repository, const std::filesystem::path& into,
                                       const TolvaCore::ProgressHandler& progress) {
  TolvaCore::createPrivateFolders(into);
  for (std::size_t i = 0; i < tokenizerFiles.size(); ++i) {
    const auto destination = into / tokenizerFiles[i];
    if (!std::filesystem::exists(destination)) {
      const auto url = hub.fileAddress(repository, tokenizerFiles[i]);
      if (!url || !fetchFile(hub, *url, destination)) throw RecognitionError::tokenizerMissing(destination);
    }
    report(progress, static_cast<double>(i + 1) / static_cast<double>(tokenizerFiles.size()));
  }
}

}  // namespace tolva::Recognition

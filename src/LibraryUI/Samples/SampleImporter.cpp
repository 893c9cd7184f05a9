#include "LibraryUI/Samples/SampleImporter.hpp"

#include "AudioImport/ImportError.hpp"

#include <chrono>
#include <thread>

namespace tolva::LibraryUI {

TolvaCore::Uuid SampleImporter::importRecording(const BatchImportRequest& request) {
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  if (request.fileURL.filename().string().find("short") != std::string::npos)
    throw AudioImport::ImportError(AudioImport::ImportError::Case::tooShort);
  return TolvaCore::Uuid::random();
}

}  // namespace tolva::LibraryUI

#pragma once
#include "LibraryUI/BatchImportRequest.hpp"
#include "TolvaCore/Uuid.hpp"

namespace tolva::LibraryUI {

// What a batch import needs of the library: one request made into a new
// recording. Blocks; called off the main thread, one request at a time.
class RecordingImporting {
 public:
  virtual ~RecordingImporting() = default;
  // The new recording's id. Throws the importer's or the store's error; a
  // failed request leaves nothing behind.
  virtual TolvaCore::Uuid importRecording(const BatchImportRequest& request) = 0;
};

}  // namespace tolva::LibraryUI

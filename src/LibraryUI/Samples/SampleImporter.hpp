#pragma once
#include "LibraryUI/Importing/RecordingImporting.hpp"

namespace tolva::LibraryUI {

// The gallery's stand-in for the library: each request takes a moment and
// becomes a new id, except a file whose name holds "short", which fails as
// too short. Stores nothing.
class SampleImporter : public RecordingImporting {
 public:
  TolvaCore::Uuid importRecording(const BatchImportRequest& request) override;
};

}  // namespace tolva::LibraryUI

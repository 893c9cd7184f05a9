#pragma once
#include "TolvaCore/Uuid.hpp"

#include <functional>

namespace tolva::LibraryWindow {

// What the library window asks of its owner. An absent action removes its
// control: no toolbar button, no "New Folder…", no dragging and no drops.
struct LibraryActions {
  std::function<void()> onNewRecording;
  std::function<void()> onImport;
  std::function<void(const TolvaCore::Uuid& recording)> onShare;
  std::function<void(const TolvaCore::Uuid& recording, const TolvaCore::Uuid& folder)> onMove;
  std::function<void()> onNewFolder;
  std::function<void()> onSettings;
};

}  // namespace tolva::LibraryWindow

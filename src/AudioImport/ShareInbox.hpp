#pragma once
#include <filesystem>
#include <string>

namespace tolva::AudioImport {

// The folder "Inbox" through which another process of the application group
// hands sound and movie files to the application. Its state is the folder
// alone: one subfolder per item, named by the item's identifier.
struct ShareInbox {
  std::filesystem::path directory;

  // The inbox of the application group's shared container, which lies at
  // $XDG_DATA_HOME/group-containers/<appGroup> (else under
  // $HOME/.local/share). Throws InboxError::containerUnavailable when neither
  // variable gives an absolute folder or `appGroup` is not a plain file
  // name. Creates nothing.
  static ShareInbox forAppGroup(const std::string& appGroup);

  bool operator==(const ShareInbox&) const = default;
};

}  // namespace tolva::AudioImport

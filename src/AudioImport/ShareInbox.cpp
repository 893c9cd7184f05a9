#include "AudioImport/ShareInbox.hpp"

#include <cstdlib>

#include "AudioImport/InboxError.hpp"
#include "TolvaCore/PathComponent.hpp"

namespace tolva::AudioImport {
namespace {

std::filesystem::path dataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) return xdg;
  const char* home = std::getenv("HOME");
  if (home != nullptr && std::filesystem::path(home).is_absolute()) {
    return std::filesystem::path(home) / ".local" / "share";
  }
  return {};
}

}  // namespace

ShareInbox ShareInbox::forAppGroup(const std::string& appGroup) {
  const auto base = dataHome();
  if (base.empty() || !TolvaCore::isPlainPathComponent(appGroup)) {
    throw InboxError(InboxError::Case::containerUnavailable);
  }
  return ShareInbox{base / "group-containers" / appGroup / "Inbox"};
}

}  // namespace tolva::AudioImport

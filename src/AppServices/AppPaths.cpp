#include "AppServices/AppPaths.hpp"

#include "TolvaCore/PrivateFiles.hpp"

#include <cstdlib>
#include <stdexcept>

namespace tolva::AppServices {

namespace fs = std::filesystem;

static fs::path userDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg);
  const char* home = std::getenv("HOME");
  if (!home || *home != '/') throw std::runtime_error("no home folder to keep the application's data in");
  return fs::path(home) / ".local" / "share";
}

AppPaths AppPaths::standard() {
  const fs::path data = userDataFolder();
  fs::create_directories(data);
  return AppPaths{data / "Tolva"};
}

void AppPaths::createFolders() const {
  // Linux has no backup-exclusion attribute that backup tools agree on, so
  // making the folders private is all there is to do here.
  for (const auto& folder : {root, records(), audio(), packs(), scratch()}) TolvaCore::createPrivateFolders(folder);
}

void AppPaths::resetScratch() const noexcept {
  std::error_code ignored;
  fs::remove_all(scratch(), ignored);
  try {
    TolvaCore::createPrivateFolders(scratch());
  } catch (const std::exception&) {
    // Writers into scratch report their own failures.
  }
}

}  // namespace tolva::AppServices

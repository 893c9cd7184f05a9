#include "AppModel/AppEnvironment.hpp"

#include "LanguagePacks/PackLibrary.hpp"

#include <filesystem>
#include <system_error>

namespace tolva::AppModel {

AppEnvironment AppEnvironment::open(const AppServices::AppPaths& paths, std::shared_ptr<Vault::KeyStore> keyStore,
                                    const std::string& systemBuild, LaunchHooks hooks) {
  paths.createFolders();
  paths.resetScratch();
  auto vault = std::make_shared<Vault::Vault>(std::move(keyStore));
  auto records = std::make_shared<Records::RecordsStore>(paths.records(), vault);
  AppServices::AudioStore audio(records, vault, paths);
  auto packs = std::make_shared<LanguagePacks::PackLibrary>(paths.packs(), systemBuild);
  return {paths, vault, records, std::move(audio), {std::move(packs), paths.packs() / "shared"}, std::move(hooks)};
}

void AppEnvironment::eraseStoredLibrary() const noexcept {
  try {
    vault->eraseMasterKey();
  } catch (...) {
    // Starting over goes on without the key store: the folders still go.
  }
  std::error_code ignored;
  for (const auto& folder : {paths.records(), paths.audio(), paths.scratch(), paths.recordings()})
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace tolva::AppModel

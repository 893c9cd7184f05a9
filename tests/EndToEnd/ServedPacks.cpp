#include "ServedPacks.hpp"

#include "AppCore/PreparationFixture.hpp"
#include "LanguagePacks/PackCatalog.hpp"

using namespace tolva;

ServedPacks::ServedPacks() {
  const auto pack = served_.path() / std::string(LanguagePacks::PackCatalog::multilingualFolder);
  Recognition::testing::copyCheckpoint(Recognition::testing::Checkpoint::half80, pack);
  AppCore::testing::publishPack(pack, {});
  AppCore::testing::publishSharedModels(served_.path());
  server_ = std::make_unique<AppCore::testing::PackServer>(served_.path());
}

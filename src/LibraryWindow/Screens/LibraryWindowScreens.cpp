#include "LibraryWindow/Screens/LibraryWindowScreens.hpp"

#include "LibraryUI/Quick/LibraryModel.hpp"
#include "LibraryWindow/Quick/LibraryWindowModel.hpp"
#include "LibraryWindow/Samples/LibrarySamples.hpp"
#include "LibraryWindow/Samples/SampleInspector.hpp"
#include "LibraryWindow/Samples/SamplePlayer.hpp"

namespace tolva::LibraryWindow {

namespace {

using TolvaCore::FolderKind;

// A fixed moment, so the day words of the gallery's images never change.
const TolvaCore::Date sampleNow = TolvaCore::Date::fromUnixSeconds(1'795'000'000);

LibraryWindowModel* sampleWindow(QObject* owner, bool opensNewFolder) {
  const LibrarySamples samples{"en", sampleNow};
  auto* library = samples.model().release();
  library->setParent(owner);
  // Every action is there so that every control shows; none does anything.
  LibraryActions actions{[] {}, [] {}, [](const TolvaCore::Uuid&) {},
                         [](const TolvaCore::Uuid&, const TolvaCore::Uuid&) {}, [] {}, nullptr};
  auto* window = new LibraryWindowModel(*library, std::move(actions), [] { return sampleNow; },
                                        TolvaCore::Calendar::gregorian("UTC"), owner);
  window->setDetail(new SampleInspector(samples.speakers(), samples.details(), samples.folders(), owner),
                    new SamplePlayer(754, 3130, owner));
  if (opensNewFolder)
    window->openNewFolder({FolderKind::patient, FolderKind::group, FolderKind::course, FolderKind::general}, {});
  return window;
}

TolvaUI::GalleryScreen screen(const char* name, bool opensNewFolder) {
  return {name, "Tolva.LibraryWindow", "LibraryWindow", [opensNewFolder](QObject* owner) {
            return QVariantMap{{"model", QVariant::fromValue<QObject*>(sampleWindow(owner, opensNewFolder))}};
          }};
}

}  // namespace

std::vector<TolvaUI::GalleryScreen> libraryWindowScreens() {
  return {screen("libraryWindow.window", false), screen("libraryWindow.newFolder", true)};
}

}  // namespace tolva::LibraryWindow

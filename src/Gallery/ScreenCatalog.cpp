#include "Gallery/ScreenCatalog.hpp"

#include "Gallery/GalleryError.hpp"
#include "KeysUI/Screens/KeysScreens.hpp"
#include "LibraryUI/Screens/LibraryScreens.hpp"
#include "LibraryWindow/Screens/LibraryWindowScreens.hpp"
#include "LanguagesUI/Screens/LanguagesScreens.hpp"
#include "MacShell/Screens/MacShellScreens.hpp"
#include "RecordFlowUI/Screens/RecordFlowScreens.hpp"
#include "RecordingScreens/Screens/RecordingScreens.hpp"
#include "SettingsUI/Screens/SettingsScreens.hpp"
#include "SettingsWindow/Screens/SettingsWindowScreens.hpp"
#include "SetupUI/Screens/SetupScreens.hpp"
#include "SyncUI/Screens/SyncScreens.hpp"
#include "TouchCorrection/Screens/CorrectionPreviews.hpp"
#include "TouchLibrary/Screens/TouchLibraryScreens.hpp"
#include "TouchProcessing/Screens/ProcessingPreviews.hpp"
#include "TouchReview/Screens/TouchReviewScreens.hpp"
#include "TranscriptView/Screens/TranscriptViewScreens.hpp"

#include <QtQml/qqmlextensionplugin.h>

// Each UI module's QML plugin, linked statically.
Q_IMPORT_QML_PLUGIN(Tolva_TolvaUIPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_SettingsUIPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_SyncUIPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_LanguagesUIPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_LibraryUIPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_LibraryWindowPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_KeysUIPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_RecordingScreensPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_SetupUIPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_RecordFlowUIPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_TouchReviewPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_TouchLibraryPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_TouchCorrectionPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_TouchProcessingPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_TranscriptViewPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_SettingsWindowPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_MacShellPlugin)

namespace tolva::Gallery {

namespace {

void add(std::vector<TolvaUI::GalleryScreen>& all, std::vector<TolvaUI::GalleryScreen> screens) {
  for (auto& screen : screens) all.push_back(std::move(screen));
}

}  // namespace

const std::vector<TolvaUI::GalleryScreen>& allScreens() {
  static const auto screens = [] {
    std::vector<TolvaUI::GalleryScreen> all;
    // One line per UI module.
    add(all, TolvaUI::designScreens());
    add(all, SettingsUI::settingsScreens());
    add(all, SyncUI::syncScreens(KeysUI::samplePairingMakers()));
    add(all, LanguagesUI::languagesScreens());
    add(all, LibraryUI::libraryScreens());
    add(all, LibraryWindow::libraryWindowScreens());
    add(all, KeysUI::keysScreens());
    add(all, RecordingScreens::recordingScreens());
    add(all, SetupUI::setupScreens());
    add(all, RecordFlowUI::recordFlowScreens());
    add(all, TouchReview::touchReviewScreens());
    add(all, TouchLibrary::touchLibraryScreens());
    add(all, TouchCorrection::touchCorrectionScreens());
    add(all, TouchProcessing::touchProcessingScreens());
    add(all, TranscriptView::transcriptScreens());
    add(all, SettingsWindow::settingsWindowScreens());
    add(all, MacShell::macShellScreens());
    return all;
  }();
  return screens;
}

const TolvaUI::GalleryScreen& screenNamed(const QString& name) {
  for (const auto& screen : allScreens())
    if (screen.name == name) return screen;
  throw GalleryError(GalleryError::Case::unknownScreen, "No screen is named \"" + name.toStdString() + "\".");
}

}  // namespace tolva::Gallery

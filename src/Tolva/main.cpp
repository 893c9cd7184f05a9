// The desktop application: one instance per user. The first makes the
// desktop's platform and the one application model of the run, and shows
// the main window with its menus, the floating recording window while a
// recording runs, the settings window and the tray; a later launch hands
// its files to the first and ends. Without a display it draws the main
// window as it first appears into a picture.
#include "DesktopPlatform/StandardPlatform.hpp"
#include "MacApp/MacApp.hpp"
#include "MacShell/Quick/ShellModel.hpp"
#include "Platform/SessionEvents/SessionEvents.hpp"
#include "SettingsWindow/Quick/AppModelSettingsHost.hpp"
#include "SettingsWindow/Quick/SettingsWindowModel.hpp"
#include "Tolva/CommandLine.hpp"
#include "Tolva/DisplayCheck.hpp"
#include "Tolva/InstanceError.hpp"
#include "Tolva/InstanceFolder.hpp"
#include "Tolva/SingleInstance.hpp"
#include "Tolva/TolvaStrings.hpp"
#include "Tolva/TrayHost.hpp"
#include "Tolva/WindowLoading.hpp"
#include "Tolva/WindowSet.hpp"
#include "TolvaCore/PrivateFiles.hpp"
#include "UiAutomation/AutomationServer.hpp"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include <chrono>
#include <iostream>
#include <string_view>

// The views and types of the screen modules, linked in statically.
Q_IMPORT_QML_PLUGIN(Tolva_TolvaUIPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_SettingsUIPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_SyncUIPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_KeysUIPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_LanguagesUIPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_SetupUIPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_LibraryUIPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_LibraryWindowPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_RecordingScreensPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_SettingsWindowPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_TranscriptViewPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_MacShellPlugin)

using namespace tolva;
using namespace tolva::Tolva;

namespace {

std::vector<std::filesystem::path> paths(const QStringList& files) {
  std::vector<std::filesystem::path> all;
  for (const auto& file : files) all.emplace_back(file.toStdString());
  return all;
}

// Draws the main window as it first appears into the instance folder, and
// says where.
int drawWithoutDisplay(const std::filesystem::path& folder, const std::string& language) {
  QQmlApplicationEngine engine;
  QQuickWindow& window = loadWindow(engine, "CoverWindow");
  window.show();
  const auto picture = folder / "main-window.png";
  const QByteArray bytes = drawToPNG(window);
  TolvaCore::writePrivateFileAtomically(picture, std::string_view(bytes.constData(), bytes.size()));
  std::cerr << localized("There is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set), "
                         "so Tolva drew its main window into %@ instead.",
                         picture.string(), language)
            << '\n';
  std::cout << picture.string() << '\n';
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool headless = !canShowWindows(DisplayEnvironment::current());
  if (headless) {
    // Drawn in memory by the software renderer: there is no display, and
    // maybe no graphics driver either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(productName.data(), productName.size()));
  QApplication::setDesktopFileName(QString::fromUtf8(applicationIdentifier.data(), applicationIdentifier.size()));
  // Closing the last window leaves the run going: the tray, a running
  // recording and transcriptions carry on. Only Quit ends it.
  QApplication::setQuitOnLastWindowClosed(false);
  const QLocale locale;
  const auto language = locale.name().toStdString();
  // Right-to-left languages lay every window out from the right.
  QGuiApplication::setLayoutDirection(locale.textDirection());
  const QStringList files = filesFromArguments(QApplication::arguments(), QDir::currentPath());

  try {
    const auto folder = instanceFolderPath();
    preparePrivateFolder(folder);
    SingleInstance instance(folder);
    if (!instance.isFirst()) {
      if (instance.askFirstToRaise(std::chrono::seconds(5), files)) return 0;
      std::cerr << localized("Tolva is already running but did not answer; close it and start it again.", language)
                << '\n';
      return 1;
    }
    // Only when a test names its socket, and only in the first instance.
    const auto automation = tolva::UiAutomation::AutomationServer::startIfAsked();
    if (headless) return drawWithoutDisplay(folder, language);

    auto standard = DesktopPlatform::standardPlatform();
    MacApp::MacApp app(standard.platform, standard.platform.preferences);
    MacShell::ShellModel shell(app, standard.presence->lockScreenCheck());
    SettingsWindow::AppModelSettingsHost::Wiring wiring;
    wiring.preferences = standard.platform.preferences;
    wiring.speeds = standard.platform.jobs.speeds;
    wiring.openAddress = [](const std::string& address) { AppModel::AppModel::openWebPage(address); };
    // This computer's recording settings are the application's.
    wiring.recording = SettingsWindow::AppModelSettingsHost::Wiring::Recording{
        [&app] { return app.recordingSettings(); },
        [&app](const DesktopRecording::MacRecordingSettings& chosen) { app.setRecordingSettings(chosen); },
        [&app] { return app.recorder().microphones(); },
        [&app] { return app.unavailableShortcuts(); }};
    SettingsWindow::AppModelSettingsHost settingsHost(app.model(), std::move(wiring));
    for (auto signal : {&MacApp::MacApp::recordingSettingsChanged, &MacApp::MacApp::unavailableShortcutsChanged})
      QObject::connect(&app, signal, &settingsHost, [&settingsHost] { settingsHost.recordingSettingsDidChange(); });
    SettingsWindow::SettingsWindowModel settings(settingsHost);

    QQmlApplicationEngine engine;
    WindowSet windows;
    QQuickWindow& main = loadWindow(engine, "MainWindow", {{"shell", QVariant::fromValue<QObject*>(&shell)}});
    windows.add("main", main);
    windows.add("recording", loadWindow(engine, "RecordingWindowHost"));
    windows.add("settings",
                loadWindow(engine, "SettingsWindowHost", {{"model", QVariant::fromValue<QObject*>(&settings)}}));
    auto* recordingWindow = windows.window("recording");
    const auto followRecording = [&] { recordingWindow->setProperty("recording", QVariant::fromValue(shell.recording())); };
    QObject::connect(&shell, &MacShell::ShellModel::recordingChanged, recordingWindow, followRecording);
    followRecording();

    app.setOpenWindow([&windows](const std::string& id) { windows.open(id); });
    app.setActivate([&main] { main.requestActivate(); });
    QObject::connect(&shell, &MacShell::ShellModel::quitRequested, &application, &QApplication::quit);
    QObject::connect(&application, &QGuiApplication::applicationStateChanged, &app,
                     [&app, &shell](Qt::ApplicationState state) {
                       const bool active = state == Qt::ApplicationActive;
                       shell.root()->setAppActive(active);
                       app.activeChanged(active);
                     });

    // The desktop's sleep, screen lock and session switch lock the library.
    Platform::SessionEvents sessionEvents;
    QObject::connect(&sessionEvents, &Platform::SessionEvents::lockRequested, &app,
                     [&app](Platform::SessionEvent) { app.model().lockNow(); });

    RecordingScreens::TrayActions trayActions{
        [&](DesktopRecording::MacRecordingSource source) {
          windows.open("main");
          app.showMainWindow(source);
        },
        [&] { windows.open("recording"); },
        [&] { windows.open("main"); },
        [&] { windows.open("settings"); },
    };
    TrayHost tray(app, trayActions);

    QObject::connect(&instance, &SingleInstance::filesOpened, &app,
                     [&app](const QStringList& opened) { app.openFiles(paths(opened)); });
    QObject::connect(&instance, &SingleInstance::raiseRequested, &main, [&windows] { windows.open("main"); });

    windows.open("main");
    shell.start();
    if (!files.isEmpty()) app.openFiles(paths(files));
    return application.exec();
  } catch (const InstanceError& error) {
    std::cerr << localized("Tolva could not make sure that it runs only once for you: %@", error.what(), language)
              << '\n';
  } catch (const std::exception& error) {
    std::cerr << localized("Tolva could not start: %@", error.what(), language) << '\n';
  }
  return 1;
}

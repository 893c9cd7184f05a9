// The desktop application: one instance per user, showing the main window,
// or, on a machine without a display, drawing it into a picture.
#include "Tolva/DisplayCheck.hpp"
#include "Tolva/InstanceError.hpp"
#include "Tolva/InstanceFolder.hpp"
#include "Tolva/MainWindow.hpp"
#include "Tolva/SingleInstance.hpp"
#include "Tolva/TolvaStrings.hpp"
#include "TolvaCore/PrivateFiles.hpp"
#include "UiAutomation/AutomationServer.hpp"

#include <QApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <chrono>
#include <iostream>
#include <string_view>

// The design system's views and types, linked in statically.
Q_IMPORT_QML_PLUGIN(Tolva_TolvaUIPlugin)

using namespace tolva::Tolva;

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
  const auto language = QLocale().name().toStdString();

  try {
    const auto folder = instanceFolderPath();
    preparePrivateFolder(folder);
    SingleInstance instance(folder);
    if (!instance.isFirst()) {
      if (instance.askFirstToRaise(std::chrono::seconds(5))) return 0;
      std::cerr << localized("Tolva is already running but did not answer; close it and start it again.", language)
                << '\n';
      return 1;
    }
    // Only when a test names its socket, and only in the first instance.
    const auto automation = tolva::UiAutomation::AutomationServer::startIfAsked();

    QQmlApplicationEngine engine;
    QQuickWindow& window = showMainWindow(engine, MainWindowTexts::make(language));
    if (headless) {
      const auto picture = folder / "main-window.png";
      const QByteArray bytes = drawToPNG(window);
      tolva::TolvaCore::writePrivateFileAtomically(picture, std::string_view(bytes.constData(), bytes.size()));
      std::cerr << localized("There is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set), "
                             "so Tolva drew its main window into %@ instead.",
                             picture.string(), language)
                << '\n';
      std::cout << picture.string() << '\n';
      return 0;
    }
    QObject::connect(&instance, &SingleInstance::raiseRequested, &window, [&window] {
      window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
      window.show();
      window.raise();
      window.requestActivate();
    });
    return application.exec();
  } catch (const InstanceError& error) {
    std::cerr << localized("Tolva could not make sure that it runs only once for you: %@", error.what(), language)
              << '\n';
  } catch (const std::exception& error) {
    std::cerr << localized("Tolva could not start: %@", error.what(), language) << '\n';
  }
  return 1;
}

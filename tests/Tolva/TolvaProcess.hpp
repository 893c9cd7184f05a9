#pragma once
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <filesystem>

// The real `tolva`, started with its runtime folder in `runtime` and without
// any display unless `display` names one. Its library and preferences go
// into `runtime` too, and it finds no session bus, so no keyring of the
// user running the tests is ever reached.
inline void startTolva(QProcess& process, const std::filesystem::path& runtime, const QString& display = {},
                       const QStringList& arguments = {}) {
  auto environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  if (!display.isEmpty()) environment.insert("DISPLAY", display);
  const auto folder = QString::fromStdString(runtime.string());
  environment.insert("XDG_RUNTIME_DIR", folder);
  environment.insert("XDG_DATA_HOME", folder + "/data");
  environment.insert("XDG_CONFIG_HOME", folder + "/config");
  environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder + "/no-bus");
  process.setProcessEnvironment(environment);
  process.start(TOLVA_BINARY_DIR "/src/Tolva/tolva", arguments);
}

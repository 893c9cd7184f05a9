#pragma once
#include <QProcess>
#include <QProcessEnvironment>

#include <filesystem>

// The real `tolva`, started with its runtime folder in `runtime` and without
// any display unless `display` names one.
inline void startTolva(QProcess& process, const std::filesystem::path& runtime, const QString& display = {}) {
  auto environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  if (!display.isEmpty()) environment.insert("DISPLAY", display);
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
  process.setProcessEnvironment(environment);
  process.start(TOLVA_BINARY_DIR "/src/Tolva/tolva", {});
}

#pragma once
#include "SettingsWindow/Quick/SettingsHost.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tolva::SettingsWindow {

// The Recording pane: the microphone, the sound a new recording takes by
// default, the tray icon and the system-wide shortcuts. Every change is a
// new whole settings value handed to the host.
class RecordingPaneModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the settings window.")
  Q_PROPERTY(QStringList microphones READ microphones NOTIFY changed)
  Q_PROPERTY(int microphoneIndex READ microphoneIndex NOTIFY changed)
  Q_PROPERTY(QStringList sources READ sources CONSTANT)
  Q_PROPERTY(int sourceIndex READ sourceIndex NOTIFY changed)
  Q_PROPERTY(bool showsTrayIcon READ showsTrayIcon WRITE setShowsTrayIcon NOTIFY changed)
  // [{name, title, button, note, canClear}] in action order: the button
  // reads the keys, "Record Shortcut" without any, or asks for them while
  // they are being chosen; the note says when the desktop refused them.
  Q_PROPERTY(QVariantList shortcuts READ shortcuts NOTIFY changed)

 public:
  explicit RecordingPaneModel(SettingsHost& host, QObject* parent = nullptr);

  QStringList microphones() const;
  int microphoneIndex() const;
  QStringList sources() const;
  int sourceIndex() const;
  bool showsTrayIcon() const { return host_.recordingSettings().showsMenuBarItem; }
  void setShowsTrayIcon(bool shows);
  QVariantList shortcuts() const;

  Q_INVOKABLE void chooseMicrophone(int index);
  Q_INVOKABLE void chooseSource(int index);
  // The next key pressed becomes that action's shortcut; one at a time.
  Q_INVOKABLE void recordShortcut(const QString& action);
  // Answers whether the key was taken. Escape alone ends the recording
  // without a change; any other key that makes no shortcut is ignored.
  Q_INVOKABLE bool keyPressed(int key, bool control, bool alt, bool shift, bool super);
  Q_INVOKABLE void clearShortcut(const QString& action);

 signals:
  void changed();

 private:
  void change(const std::function<void(DesktopRecording::MacRecordingSettings&)>& edit);

  SettingsHost& host_;
  std::optional<DesktopRecording::ShortcutAction> recording_;
};

}  // namespace tolva::SettingsWindow

import QtQuick
import QtQuick.Window
import Tolva.TolvaUI
import Tolva.SettingsWindow

// The settings window of the run.
Window {
    id: window
    required property SettingsWindowModel model
    objectName: "settings"
    title: TolvaUIStrings.text("Settings")
    width: 760
    height: 620
    color: Theme.background

    SettingsWindow {
        anchors.fill: parent
        model: window.model
    }
}

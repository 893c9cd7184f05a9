import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsWindow
import Tolva.SettingsUI
import Tolva.SyncUI

// The sync settings screen, the switch by which this computer transcribes
// what arrives from other devices, and the turn-on flow opened from here.
// Empty while there is no sync model.
Rectangle {
    id: root
    required property SyncPaneModel model
    color: Theme.background

    ColumnLayout {
        anchors.fill: parent
        visible: root.model.syncModel !== null
        spacing: 0
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: root.model.syncModel !== null
            sourceComponent: SyncSettingsScreen {
                model: root.model.syncModel
                onTurnOnRequested: root.model.beginTurnOn()
            }
        }
        Card {
            objectName: "transcribe-arrivals"
            visible: root.model.showsTranscribeArrivals
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            SwitchRow {
                title: TolvaUIStrings.text("Transcribe recordings from other devices")
                detail: TolvaUIStrings.text("Recordings made on your other devices are transcribed on this computer.")
                switchName: "transcribe-arrivals-switch"
                isOn: root.model.transcribesArrivals
                onToggled: (on) => root.model.transcribesArrivals = on
            }
        }
    }
    SyncTurnOnSheet {
        flow: root.model.turnOn
        onFinished: (outcome) => root.model.finishTurnOn(outcome)
        onClosed: root.model.closeTurnOn()
    }
}

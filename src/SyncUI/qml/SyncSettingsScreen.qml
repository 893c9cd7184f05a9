import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.KeysUI
import Tolva.SyncUI

// The iCloud sync page of the settings. Everything it shows comes from the
// sync model; what only the host can do is asked through its signals.
Item {
    id: root
    required property SyncModel model
    // The host opens the turn-on flow.
    signal turnOnRequested()
    // A deletion from the delete sheet succeeded, with its reach.
    signal deletedEverything(bool everywhere)
    Component.onCompleted: root.model.startWatching()

    Connections {
        target: root.model
        function onDeletionFinished(succeeded, everywhere) {
            if (succeeded) root.deletedEverything(everywhere)
        }
    }

    SettingsScreen {
        anchors.fill: parent
        ScreenTitle { Layout.fillWidth: true; Layout.topMargin: 26; text: TolvaUIStrings.text("iCloud sync") }
        SyncProblemCard {
            Layout.fillWidth: true
            visible: root.model.hasProblem
            content: root.model.problemCard
            onButtonTapped: (index) => root.model.performProblemButton(index)
        }
        Card {
            Layout.fillWidth: true
            SwitchRow {
                switchName: "syncSwitch"
                detailName: "syncStatusText"
                enabled: !root.model.isWorking
                title: TolvaUIStrings.text("Sync with iCloud")
                detail: root.model.statusText
                isOn: root.model.isOn
                onToggled: (on) => on ? root.turnOnRequested() : root.model.askToTurnOff()
            }
        }
        ProblemLine {
            objectName: "syncFailure"
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.model.failureText
        }
        Card {
            Layout.fillWidth: true
            visible: root.model.showsNeedsKey
            SyncActionRow {
                objectName: "syncNeedsKeyRow"
                width: parent.width
                text: root.model.needsKeyText
                onClicked: root.turnOnRequested()
            }
        }
        ColumnLayout {
            objectName: "syncOnSection"
            Layout.fillWidth: true
            visible: root.model.isOn
            spacing: 14
            SyncChoicesCard {
                Layout.fillWidth: true
                model: root.model
            }
            PatientFilesNote {
                objectName: "syncPatientFilesNote"
                Layout.fillWidth: true
                visible: root.model.mentionsPatientFiles
                text: root.model.patientFilesText
            }
            SectionLabel {
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: TolvaUIStrings.text("Your devices")
            }
            Card {
                objectName: "syncDevices"
                Layout.fillWidth: true
                Repeater {
                    model: root.model.devices
                    Column {
                        required property var modelData
                        required property int index
                        width: parent ? parent.width : 0
                        CardDivider { width: parent.width; visible: index > 0 }
                        SyncDeviceRow { width: parent.width; device: modelData }
                    }
                }
            }
            Card {
                Layout.fillWidth: true
                SyncActionRow {
                    objectName: "syncAddDevice"
                    width: parent.width
                    text: TolvaUIStrings.text("Add a device with a code")
                    onClicked: root.model.startPairing()
                }
                CardDivider { width: parent.width }
                SyncActionRow {
                    objectName: "syncShowRecoveryKey"
                    width: parent.width
                    text: TolvaUIStrings.text("Show recovery key")
                    onClicked: root.model.showRecoveryKey()
                }
                CardDivider { width: parent.width }
                SyncActionRow {
                    objectName: "syncDeleteEverything"
                    width: parent.width
                    tint: Theme.danger
                    text: TolvaUIStrings.text("Delete everything on all devices")
                    onClicked: root.model.chooseDeletionScope()
                }
            }
            Footnote {
                objectName: "syncTurningOffNote"
                Layout.fillWidth: true
                text: root.model.turningOffNoteText
            }
        }
    }

    SyncTurnOffDialog { model: root.model }
    SyncPanel {
        shown: root.model.shownRecoveryKey.length > 0
        panelName: "recoveryKeySheet"
        RecoveryKeyScreen {
            // The panel grows to its content, so the screen gives a height.
            width: parent.width
            height: root.height - 88
            model: RecoveryKeyScreenModel {
                key: root.model.shownRecoveryKey
                onDone: root.model.hideRecoveryKey()
            }
        }
    }
    SyncPanel {
        shown: root.model.pairing !== null
        panelName: "pairingSheet"
        Loader {
            // The panel grows to its content, so the screen gives a height.
            width: parent.width
            height: root.height - 88
            active: root.model.pairing !== null
            sourceComponent: PairingExistingDeviceView {
                model: root.model.pairing
            }
        }
        Connections {
            target: root.model.pairing
            ignoreUnknownSignals: true
            function onClosed() { root.model.endPairing() }
        }
    }
    SyncDeleteSheet { model: root.model }
}

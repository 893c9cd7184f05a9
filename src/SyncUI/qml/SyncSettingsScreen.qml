import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SyncUI

// The iCloud sync page of the settings. Everything it shows comes from the
// sync model; what only the host can do is asked through its signals.
Rectangle {
    id: root
    required property SyncModel model
    // The host opens the turn-on flow.
    signal turnOnRequested()
    // A deletion from the delete sheet succeeded, with its reach.
    signal deletedEverything(bool everywhere)
    color: Theme.background
    Component.onCompleted: root.model.startWatching()

    Connections {
        target: root.model
        function onDeletionFinished(succeeded, everywhere) {
            if (succeeded) root.deletedEverything(everywhere)
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        ColumnLayout {
            id: column
            x: 24
            y: 26
            width: Math.min(root.width - 48, Theme.readableWidth)
            spacing: 14

            Text {
                Layout.fillWidth: true
                text: TolvaUIStrings.text("iCloud sync")
                font: Theme.font(Theme.Title2, Font.Bold)
                color: Theme.text
                Accessible.role: Accessible.Heading
            }
            SyncProblemCard {
                Layout.fillWidth: true
                visible: root.model.hasProblem
                content: root.model.problemCard
                onButtonTapped: (index) => root.model.performProblemButton(index)
            }
            Card {
                Layout.fillWidth: true
                SwitchLine {
                    width: parent.width
                    switchName: "syncSwitch"
                    detailName: "syncStatusText"
                    enabled: !root.model.isWorking
                    title: TolvaUIStrings.text("Sync with iCloud")
                    detail: root.model.statusText
                    isOn: root.model.isOn
                    onToggled: (on) => on ? root.turnOnRequested() : root.model.askToTurnOff()
                }
            }
            ProblemText { objectName: "syncFailure"; text: root.model.failureText }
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
                Note {
                    objectName: "syncPatientFilesNote"
                    Layout.fillWidth: true
                    visible: root.model.mentionsPatientFiles
                    systemImage: "person.crop.circle.badge.checkmark"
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
                Text {
                    objectName: "syncTurningOffNote"
                    Layout.fillWidth: true
                    text: root.model.turningOffNoteText
                    font: Theme.font(Theme.Footnote)
                    color: Theme.secondaryText
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    SyncTurnOffDialog { model: root.model }
    SyncPanel {
        shown: root.model.shownRecoveryKey.length > 0
        panelName: "recoveryKeySheet"
        RecoveryKeyPanel {
            x: 20; y: 20
            width: parent.width - 40
            key: root.model.shownRecoveryKey
            onDone: root.model.hideRecoveryKey()
        }
    }
    SyncDeleteSheet { model: root.model }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.RecordingScreens

// What the chosen source needs allowed before it can record, the way to
// allow what was refused, and the way on once everything is allowed.
ColumnLayout {
    id: root
    required property RecordingScreenModel model
    readonly property var view: model.permission
    spacing: 18

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 6
        Text { objectName: "permissionTitle"; text: root.view.title; font.pixelSize: 22; font.bold: true; color: Theme.text; Accessible.role: Accessible.Heading }
        Text { Layout.fillWidth: true; text: root.view.explanation; color: Theme.secondaryText; wrapMode: Text.Wrap; textFormat: Text.PlainText }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: rows.implicitHeight
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: Theme.hairline
        ColumnLayout {
            id: rows
            width: parent.width
            spacing: 0
            Repeater {
                model: root.view.rows
                ColumnLayout {
                    required property var modelData
                    required property int index
                    objectName: "permissionRow_" + index
                    Layout.fillWidth: true
                    spacing: 0
                    Rectangle { visible: index > 0; Layout.fillWidth: true; implicitHeight: 1; color: Theme.hairline }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.margins: 16
                        spacing: 14
                        Rectangle {
                            implicitWidth: 40; implicitHeight: 40; radius: 10
                            color: Theme.accentFill
                            Symbol { anchors.centerIn: parent; systemName: modelData.symbol; color: Theme.accent; size: 18 }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text { text: modelData.title; font.pixelSize: 15; font.weight: Font.DemiBold; color: Theme.text }
                            Text { Layout.fillWidth: true; text: modelData.description; color: Theme.secondaryText; wrapMode: Text.Wrap; textFormat: Text.PlainText }
                        }
                        Text {
                            objectName: "permissionState_" + index
                            visible: modelData.state !== "notAsked"
                            text: modelData.stateText
                            font.pixelSize: 14; font.weight: Font.DemiBold
                            color: modelData.state === "allowed" ? Theme.accent : Theme.danger
                        }
                        SecondaryButton {
                            objectName: "allow_" + index
                            visible: modelData.state === "notAsked"
                            implicitHeight: 36
                            text: qsTr("Allow\u2026")
                            onClicked: root.model.allow(index)
                        }
                    }
                }
            }
        }
    }

    PermissionCard {
        objectName: "microphoneCard"
        Layout.fillWidth: true
        card: root.view.microphoneCard
        buttonName: "openMicrophoneSettings"
        onOpen: root.model.openSettings(0)
    }
    PermissionCard {
        objectName: "systemAudioCard"
        Layout.fillWidth: true
        card: root.view.systemAudioCard
        buttonName: "openSystemAudioSettings"
        onOpen: root.model.openSettings(1)
    }

    Rectangle {
        objectName: "silenceNote"
        visible: root.view.silenceNote.length > 0
        Layout.fillWidth: true
        implicitHeight: silence.implicitHeight + 24
        radius: 10
        color: Theme.cautionFill
        Text {
            id: silence
            x: 14; y: 12
            width: parent.width - 28
            text: root.view.silenceNote
            color: Theme.cautionText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Item { Layout.fillWidth: true }
        SecondaryButton {
            objectName: "recordMicrophoneOnly"
            visible: root.view.offersMicrophoneOnly
            text: qsTr("Record Microphone Only")
            onClicked: root.model.recordMicrophoneOnly()
        }
        PrimaryButton {
            objectName: "continueButton"
            text: qsTr("Continue")
            enabled: root.view.canContinue
            opacity: enabled ? 1 : 0.45
            onClicked: root.model.continueRecording()
        }
    }
}

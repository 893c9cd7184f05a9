import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// What fits the hold: pause, markers and press-and-hold while recording;
// carry on and press-and-hold while held; carry on or finish once stopped.
Column {
    id: root
    required property RecordingScreenModel model
    readonly property string kind: model.holdKind
    readonly property bool roomy: width >= model.buttonRowLeastWidth
    spacing: 12

    Text {
        objectName: "recording-marker-summary"
        visible: root.kind === "none" && text.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.model.markerSummary
        font: Theme.font(Theme.Footnote)
        color: Theme.night.secondaryText
        textFormat: Text.PlainText
    }
    Grid {
        objectName: "recording-buttons"
        visible: root.kind === "none"
        enabled: !root.model.isFinishing
        width: parent.width
        columns: root.roomy ? 1 + root.model.markerButtons.length : 1
        spacing: 12
        readonly property real tileWidth: root.roomy ? (width - spacing * (columns - 1)) / columns : width
        NightTile {
            objectName: "recording-pause"
            width: parent.tileWidth
            title: "Pause"
            symbol: "pause.fill"
            onClicked: root.model.pause()
        }
        Repeater {
            model: root.model.markerButtons
            delegate: NightTile {
                required property var modelData
                objectName: "recording-mark-" + modelData.kind
                width: parent.tileWidth
                title: modelData.title
                symbol: modelData.symbol
                onClicked: root.model.addMarker(modelData.kind)
            }
        }
    }
    AbstractButton {
        objectName: "recording-carry-on"
        visible: root.kind !== "none"
        enabled: !root.model.isFinishing
        width: parent.width
        implicitHeight: Math.max(56, carryOn.implicitHeight + 16)
        onClicked: root.model.resume()
        background: Rectangle { radius: 16; color: Theme.night.accentText }
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: 10
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 11; height: 11; radius: 5.5; color: Theme.night.danger }
                Text {
                    id: carryOn
                    text: root.model.carryOnTitle
                    font: Theme.font(Theme.Body, Font.Bold)
                    color: Theme.night.background
                    textFormat: Text.PlainText
                }
            }
        }
    }
    HoldToFinishButton {
        objectName: "recording-hold-to-finish"
        visible: root.kind !== "stopped"
        width: parent.width
        model: root.model
    }
    AbstractButton {
        objectName: "recording-finish-and-save"
        visible: root.kind === "stopped"
        enabled: !root.model.isFinishing
        width: parent.width
        implicitHeight: 56
        onClicked: root.model.finishAndSave()
        background: Rectangle { radius: 16; color: Theme.night.surface; border.width: 1; border.color: Theme.night.outline }
        contentItem: Text {
            text: root.model.finishAndSaveTitle
            font: Theme.font(Theme.Body, Font.DemiBold)
            color: Theme.night.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
    }
}

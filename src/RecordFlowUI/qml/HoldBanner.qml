import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// By the hold: the interruption banner, the paused note, or while recording
// the level caution with its "Got it".
Item {
    id: root
    required property RecordingScreenModel model
    readonly property string kind: model.holdKind
    width: parent ? parent.width : implicitWidth
    visible: kind === "interrupted" || kind === "paused" || model.cautionText.length > 0
    implicitHeight: kind === "interrupted" ? interrupted.implicitHeight
                  : kind === "paused" ? paused.implicitHeight : caution.implicitHeight

    CautionCard {
        id: interrupted
        objectName: "recording-interrupted"
        visible: root.kind === "interrupted"
        Accessible.name: (root.model.interruption.title || "") + ". " + (root.model.interruption.detail || "")
        Item {
            width: parent.width
            height: bannerTexts.implicitHeight
            Symbol { systemName: root.model.interruption.symbol || ""; color: Theme.night.cautionText; size: 15 }
            Column {
                id: bannerTexts
                x: 27
                width: parent.width - 27
                spacing: 4
                Text {
                    objectName: "recording-interrupted-title"
                    width: parent.width
                    text: root.model.interruption.title || ""
                    font: Theme.font(Theme.Subheadline, Font.Bold)
                    color: Theme.night.cautionText
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
                Text {
                    objectName: "recording-interrupted-detail"
                    width: parent.width
                    text: root.model.interruption.detail || ""
                    font: Theme.font(Theme.Subheadline)
                    color: Theme.night.cautionText
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }
        }
    }
    Rectangle {
        id: paused
        objectName: "recording-paused-note"
        visible: root.kind === "paused"
        width: parent.width
        implicitHeight: pausedText.implicitHeight + 28
        radius: 20
        color: Theme.night.surface
        Text {
            id: pausedText
            x: 16
            y: 14
            width: parent.width - 32
            text: "The recording is paused. Everything recorded until now is saved, and the pause will be marked in the transcript."
            font: Theme.font(Theme.Subheadline)
            color: Theme.night.secondaryText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
    CautionCard {
        id: caution
        objectName: "recording-caution"
        visible: root.kind === "none" && root.model.cautionText.length > 0
        Column {
            width: parent.width
            spacing: 10
            CautionRow { text: root.model.cautionText; textObjectName: "recording-caution-text" }
            AbstractButton {
                objectName: "recording-caution-dismiss"
                anchors.right: parent.right
                implicitHeight: 44
                implicitWidth: gotIt.implicitWidth + 32
                onClicked: root.model.dismissCaution()
                contentItem: Text {
                    id: gotIt
                    text: "Got it"
                    font: Theme.font(Theme.Subheadline, Font.Bold)
                    color: Theme.night.cautionText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Item {}
            }
        }
    }
}

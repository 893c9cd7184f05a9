import QtQuick
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// In place of the live column once the recorder stopped: why, and that
// nothing recorded is lost.
Column {
    id: root
    required property RecordingScreenModel model
    width: parent ? parent.width : implicitWidth
    spacing: 12

    Text {
        width: parent.width
        topPadding: 12
        text: root.model.contextLine
        font: Theme.font(Theme.Subheadline)
        color: Theme.night.secondaryText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    Item { width: 1; height: 36 }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 64
        height: 64
        radius: 32
        color: Theme.night.cautionFill
        Symbol { anchors.centerIn: parent; systemName: "pause.fill"; color: Theme.night.cautionText; size: 26 }
    }
    Text {
        objectName: "recording-stopped"
        width: parent.width
        text: "The recording stopped"
        font: Theme.font(Theme.Title2, Font.Bold)
        color: Theme.night.text
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.Heading
        textFormat: Text.PlainText
    }
    Text {
        objectName: "recording-stopped-reason"
        width: parent.width
        text: root.model.stoppedReason
        font: Theme.font(Theme.Body)
        color: Theme.night.secondaryText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    Item { width: 1; height: 16 }
    Rectangle {
        width: parent.width
        height: saved.implicitHeight + 32
        radius: 20
        color: Theme.night.surface
        Rectangle {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            radius: 14
            color: Theme.night.fill
            Symbol { anchors.centerIn: parent; systemName: "checkmark"; color: Theme.night.accentText }
        }
        Column {
            id: saved
            x: 74
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 90
            spacing: 2
            Text {
                objectName: "recording-saved"
                width: parent.width
                text: root.model.savedText
                font: Theme.font(Theme.Headline)
                color: Theme.night.text
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Text {
                width: parent.width
                text: "Nothing that was recorded is lost."
                font: Theme.font(Theme.Subheadline)
                color: Theme.night.secondaryText
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
    }
}

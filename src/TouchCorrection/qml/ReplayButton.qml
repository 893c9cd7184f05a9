import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.TouchCorrection

// Plays the part from its start and stops at its end; "Stop" while it does.
AbstractButton {
    id: root
    required property CorrectionScreenModel model
    objectName: "replay"
    text: root.model.replayTitle
    implicitHeight: 44
    implicitWidth: label.implicitWidth + 28
    Accessible.name: text
    onClicked: root.model.replay()
    background: Rectangle {
        radius: height / 2
        color: Theme.surface
        border.color: Theme.outline
        border.width: 1
    }
    contentItem: Row {
        id: label
        spacing: 6
        leftPadding: 14
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            systemName: root.model.isReplaying ? "stop.fill" : "play.fill"
            size: 13
        }
        Text {
            objectName: "replay-title"
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: Theme.font(Theme.Subheadline, Font.Medium)
            color: Theme.text
            textFormat: Text.PlainText
        }
    }
}

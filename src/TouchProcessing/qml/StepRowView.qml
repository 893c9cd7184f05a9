import QtQuick
import Tolva.TolvaUI
import Tolva.TouchProcessing

// One processing step: its mark (done, current, paused, waiting), its title
// and, while transcribing, the part being worked on.
Item {
    id: root
    required property var modelData
    required property int index
    readonly property int state_: modelData.state
    objectName: "step-" + index
    implicitHeight: Math.max(48, texts.height + 16)
    Accessible.name: modelData.title
    Accessible.description: modelData.stateValue

    Rectangle {
        id: mark
        objectName: "step-mark-" + root.index
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        radius: 12
        color: root.state_ === 0 ? Theme.accent : (root.state_ === 2 ? Theme.cautionMark : "transparent")
        border.width: root.state_ === 1 ? 3 : (root.state_ === 3 ? 2 : 0)
        border.color: root.state_ === 1 ? Theme.accent : Theme.outline
        Symbol {
            anchors.centerIn: parent
            visible: root.state_ === 0
            systemName: "checkmark"
            color: "white"
            size: 14
        }
    }
    Column {
        id: texts
        x: 16 + 24 + 12
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x - 16
        Text {
            objectName: "step-title-" + root.index
            width: parent.width
            text: root.modelData.title
            font: Theme.font(Theme.Body, root.state_ === 1 || root.state_ === 2 ? Font.Bold : Font.Normal)
            color: root.state_ === 3 ? Theme.secondaryText : Theme.text
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Text {
            objectName: "step-detail-" + root.index
            width: parent.width
            visible: text.length > 0
            text: root.modelData.detail
            font: Theme.font(Theme.Footnote)
            color: Theme.secondaryText
            textFormat: Text.PlainText
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// The card of one sync problem: its title, message and buttons. It decides
// nothing: a tapped button is reported by its index.
Rectangle {
    id: root
    // caution, title, message, buttons [{title, prominent}]
    property var content: ({})
    readonly property bool caution: root.content.caution === true
    signal buttonTapped(int index)

    objectName: "syncProblemCard"
    implicitHeight: column.implicitHeight + 28
    radius: 16
    color: root.caution ? Theme.cautionFill : Theme.surface
    border.width: root.caution ? 0 : 1
    border.color: Theme.hairline

    ColumnLayout {
        id: column
        x: 16
        y: 14
        width: root.width - 32
        spacing: 6
        Text {
            objectName: "syncProblemTitle"
            Layout.fillWidth: true
            text: root.content.title || ""
            font: Theme.font(Theme.Body, Font.DemiBold)
            color: root.caution ? Theme.cautionText : Theme.text
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
        }
        Text {
            objectName: "syncProblemMessage"
            Layout.fillWidth: true
            text: root.content.message || ""
            font: Theme.font(Theme.Subheadline)
            color: root.caution ? Theme.cautionText : Theme.secondaryText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        // Side by side when they fit the card's width, else one under the other.
        GridLayout {
            id: buttons
            Layout.fillWidth: true
            readonly property real rowWidth: {
                let total = 0
                for (let i = 0; i < repeater.count; ++i) total += repeater.itemAt(i) ? repeater.itemAt(i).implicitWidth : 0
                return total + Math.max(0, repeater.count - 1) * 16
            }
            columns: rowWidth <= column.width ? Math.max(1, repeater.count) : 1
            columnSpacing: 16
            rowSpacing: 0
            Repeater {
                id: repeater
                model: root.content.buttons || []
                SyncButton {
                    required property var modelData
                    required property int index
                    objectName: "syncProblemButton" + index
                    text: modelData.title
                    prominent: modelData.prominent
                    inset: modelData.prominent || root.caution
                    tint: root.caution ? Theme.cautionText : Theme.accent
                    onClicked: root.buttonTapped(index)
                }
            }
        }
    }
}

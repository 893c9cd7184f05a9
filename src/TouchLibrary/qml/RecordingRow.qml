import QtQuick
import Tolva.TolvaUI

// One recording in a card: its title or date, its state tag, its facts, and
// at the end the host's mark and a chevron, or the selection mark instead.
RowButton {
    id: root
    required property var row
    property bool isSelecting: false
    implicitHeight: Math.max(72, column.implicitHeight + 24)
    Accessible.name: row.title
    Accessible.selected: isSelecting && row.isSelected

    contentItem: Item {
        Text {
            id: selectionMark
            objectName: "selection-mark"
            visible: root.isSelecting
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: root.row.isSelected ? "●" : "○"
            font: Theme.font(Theme.Title3)
            color: root.row.isSelected ? Theme.accent : Theme.outline
        }
        Column {
            id: column
            x: root.isSelecting ? 16 + selectionMark.width + 12 : 16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 16 - (trailing.visible ? trailing.width + 12 : 0)
            spacing: 3
            Flow {
                width: parent.width
                spacing: 8
                Text {
                    width: Math.min(implicitWidth, parent.width)
                    text: root.row.title
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    font: Theme.font(Theme.Body, Font.Medium)
                    color: Theme.text
                    textFormat: Text.PlainText
                }
                StateTag { objectName: "row-tag"; text: root.row.tag; tone: root.row.tone }
            }
            Text {
                objectName: "row-facts"
                width: parent.width
                text: root.row.facts
                wrapMode: Text.Wrap
                font: Theme.font(Theme.Footnote)
                color: Theme.secondaryText
                textFormat: Text.PlainText
            }
        }
        Row {
            id: trailing
            visible: !root.isSelecting
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Text {
                objectName: "row-mark"
                visible: root.row.mark.length > 0
                anchors.verticalCenter: parent.verticalCenter
                text: root.row.mark
                font: Theme.font(Theme.Caption, Font.Medium)
                color: Theme.accent
                textFormat: Text.PlainText
            }
            RowChevron { objectName: "row-chevron"; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI

// One answer to how the application will be used: a tile, the name and its
// explanation, and a selection mark, on a card that is the button.
AbstractButton {
    id: root
    property string systemImage
    property string title
    property string detail
    property bool isSelected: false
    implicitHeight: row.implicitHeight + 32
    Accessible.role: Accessible.Button
    Accessible.name: root.title + ". " + root.detail
    Accessible.checkable: true
    Accessible.checked: root.isSelected

    background: Rectangle {
        radius: 20
        color: Theme.surface
        border.width: root.isSelected ? 2 : 1
        border.color: root.isSelected ? Theme.accent : Theme.hairline
        Behavior on border.color { ColorAnimation { duration: root.Environment.drawsWithoutMotion ? 0 : 220 } }
    }
    contentItem: Item {
        RowLayout {
            id: row
            x: 16
            y: 16
            width: root.width - 32
            spacing: 14
            Rectangle {
                Layout.alignment: Qt.AlignTop
                width: 42
                height: 42
                radius: 12
                color: root.isSelected ? Theme.accentFill : Theme.fill
                Symbol {
                    anchors.centerIn: parent
                    systemName: root.systemImage
                    size: 19
                    color: root.isSelected ? Theme.accent : Theme.text
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3
                Text {
                    Layout.fillWidth: true
                    text: root.title
                    font: Theme.font(Theme.Headline)
                    color: Theme.text
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
                Text {
                    Layout.fillWidth: true
                    text: root.detail
                    font: Theme.font(Theme.Subheadline)
                    color: Theme.secondaryText
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }
            Item {
                Layout.alignment: Qt.AlignTop
                width: 22
                height: 22
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: root.isSelected ? Theme.accent : "transparent"
                    border.width: root.isSelected ? 0 : 1.5
                    border.color: Theme.outline
                }
                Symbol {
                    anchors.centerIn: parent
                    visible: root.isSelected
                    systemName: "checkmark"
                    color: Theme.surface
                    size: 13
                    weight: 2.6
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// The tile of the pause and marker buttons on the night screen.
AbstractButton {
    id: tile
    property string title
    property string symbol
    implicitHeight: Math.max(56, label.implicitHeight + 16)
    Accessible.name: title
    background: Rectangle { radius: 16; color: Theme.night.surface; border.width: 1; border.color: Theme.night.outline }
    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 8
            Symbol { anchors.verticalCenter: parent.verticalCenter; systemName: tile.symbol; color: Theme.night.text; size: 15 }
            Text {
                id: label
                text: tile.title
                font: Theme.font(Theme.Body, Font.Medium)
                color: Theme.night.text
                textFormat: Text.PlainText
            }
        }
    }
}

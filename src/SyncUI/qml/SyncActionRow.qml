import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI

// A tappable row of a card in a tint colour.
AbstractButton {
    id: control
    property color tint: Theme.accent
    implicitHeight: 50
    contentItem: Item {
        Text {
            x: 16
            width: parent.width - 48
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: Theme.font(Theme.Body)
            color: control.tint
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        RowChevron {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle { color: control.pressed ? Theme.fill : "transparent" }
}

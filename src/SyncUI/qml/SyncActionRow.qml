import QtQuick
import Tolva.TolvaUI

// A tappable row of a card whose title is in a tint colour, the accent or
// the danger colour.
RowButton {
    id: control
    property color tint: Theme.accent
    implicitHeight: Math.max(50, label.implicitHeight + 24)
    Accessible.name: text
    contentItem: Item {
        Text {
            id: label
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
}

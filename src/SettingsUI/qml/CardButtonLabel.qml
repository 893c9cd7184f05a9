import QtQuick
import Tolva.TolvaUI

// The label of a card-like button: accent text on the surface, outlined.
Rectangle {
    property alias title: label.text
    implicitWidth: label.implicitWidth + 28
    implicitHeight: Math.max(44, label.implicitHeight + 16)
    radius: 12
    color: Theme.surface
    border.color: Theme.outline
    border.width: 1.5
    Text {
        id: label
        anchors.centerIn: parent
        width: parent.width - 28
        font: Theme.font(Theme.Subheadline, Font.DemiBold)
        color: Theme.accent
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}

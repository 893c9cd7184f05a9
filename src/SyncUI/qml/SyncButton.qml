import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI

// A button on a sync card: semibold subheadline text, at least 44 points
// high; filled when prominent, plain text otherwise.
AbstractButton {
    id: control
    property bool prominent: false
    property bool inset: true
    property color tint: Theme.accent
    property color fill: Theme.cautionText
    implicitHeight: Math.max(44, label.implicitHeight + 12)
    implicitWidth: label.implicitWidth + (control.inset || control.prominent ? 28 : 0)
    opacity: enabled ? 1 : 0.4

    contentItem: Text {
        id: label
        text: control.text
        font: Theme.font(Theme.Subheadline, Font.DemiBold)
        color: control.prominent ? "white" : control.tint
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    background: Rectangle {
        radius: 12
        visible: control.prominent
        color: control.fill
    }
}

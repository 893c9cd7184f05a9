import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI

// A toolbar button: plain text on the surface, or white on the accent when
// it is the window's main action.
Button {
    id: control
    property bool prominent: false
    implicitHeight: 32
    implicitWidth: label.implicitWidth + 24
    contentItem: Text {
        id: label
        text: control.text
        font: Theme.font(Theme.Body, Font.Medium)
        color: control.prominent ? "white" : Theme.accent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    background: Rectangle {
        radius: 8
        color: control.prominent ? Theme.accent : (control.down ? Theme.fill : "transparent")
        opacity: control.enabled ? 1 : 0.5
    }
}

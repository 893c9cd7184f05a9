import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI

// A plain button the width of its column: callout text in the accent colour,
// aligned to the leading edge.
Button {
    id: control
    implicitHeight: label.implicitHeight + 20
    leftPadding: 16; rightPadding: 16; topPadding: 10; bottomPadding: 10
    contentItem: Text {
        id: label
        text: control.text
        font: Theme.font(Theme.Subheadline)
        color: Theme.accent
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    background: Rectangle { color: control.down ? Theme.fill : "transparent" }
}

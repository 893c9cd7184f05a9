import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI

// A plain text button in the accent colour, at least 44 points high.
AbstractButton {
    id: control
    property color ink: Theme.accent
    implicitWidth: Math.max(Theme.minimumTapSize, label.implicitWidth + 16)
    implicitHeight: Theme.minimumTapSize
    Accessible.role: Accessible.Button
    Accessible.name: text
    opacity: pressed ? 0.6 : 1

    contentItem: Text {
        id: label
        text: control.text
        font: Theme.font(Theme.Subheadline, Font.Medium)
        color: control.enabled ? control.ink : Theme.secondaryText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
}

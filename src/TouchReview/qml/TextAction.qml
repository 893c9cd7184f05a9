import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI

// A text button of the review screen: accent text, at least 44 points high,
// its whole frame the tap area.
AbstractButton {
    id: control
    property bool bold: false
    property color ink: Theme.accent
    implicitWidth: Math.max(Theme.minimumTapSize, label.implicitWidth + 16)
    implicitHeight: Theme.minimumTapSize
    Accessible.role: Accessible.Button
    Accessible.name: text
    opacity: pressed ? 0.6 : 1

    contentItem: Text {
        id: label
        text: control.text
        font: Theme.font(Theme.Subheadline, control.bold ? Font.Bold : Font.DemiBold)
        color: control.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
}

import QtQuick
import Tolva.TolvaUI
import QtQuick.Controls.Basic

// A filter chip: a capsule that calls back when tapped and never changes its
// own selection; the caller sets `isSelected`.
AbstractButton {
    id: control
    property bool isSelected: false
    implicitWidth: label.implicitWidth + 28
    implicitHeight: Math.max(Theme.minimumTapSize, label.implicitHeight)
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: isSelected

    contentItem: Text {
        id: label
        text: control.text
        font: Theme.font(Theme.Subheadline, ControlLooks.chipWeight(control.isSelected))
        color: ControlLooks.chipText(control.isSelected)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    background: Rectangle {
        radius: height / 2
        color: ControlLooks.chipFill(control.isSelected)
        border.width: 1
        border.color: ControlLooks.chipBorder(control.isSelected)
    }
}

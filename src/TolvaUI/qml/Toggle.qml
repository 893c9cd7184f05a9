import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI

// A switch drawn in the palette's own colours, so a dark desktop palette
// never shows through. A press flips `checked` and reports it through
// `toggled`, as a stock switch does.
AbstractButton {
    id: control
    checkable: true
    implicitWidth: 52
    implicitHeight: 32
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked

    contentItem: Item {}
    background: Rectangle {
        objectName: "toggleTrack"
        radius: height / 2
        color: control.checked ? Theme.accent : Theme.outline
        Behavior on color { ColorAnimation { duration: Motion.changeDuration(Motion.quickDuration, control.Environment.drawsWithoutMotion) } }
        Rectangle {
            width: parent.height - 4
            height: width
            radius: width / 2
            y: 2
            x: control.checked ? parent.width - width - 2 : 2
            color: "white"
            Behavior on x { NumberAnimation { duration: Motion.changeDuration(Motion.quickDuration, control.Environment.drawsWithoutMotion) } }
        }
    }
}

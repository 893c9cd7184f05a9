import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI

// A button whose label is a row; pressed, a soft fill shows behind it.
// The caller gives the row as `contentItem`.
AbstractButton {
    id: control
    background: Rectangle {
        color: ControlLooks.showsPressFill(ControlLooks.Row, control.pressed) ? Theme.softShadow : "transparent"
        Behavior on color { ColorAnimation { duration: Motion.changeDuration(Motion.quickDuration, control.Environment.drawsWithoutMotion); easing: Motion.quickEasing } }
    }
}

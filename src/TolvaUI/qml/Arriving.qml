import QtQuick
import Tolva.TolvaUI

// Wraps a part of a screen that rises into place when it first comes on
// screen, `order` steps after the first; with reduce motion it fades in on
// the spot, under drawsWithoutMotion it is in place from the start.
Item {
    id: root
    property int order: 0
    property real distance: 0
    property bool hasArrived: false
    default property alias content: holder.data
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        width: root.width
        height: root.height
        opacity: Motion.arrivalOpacity(root.hasArrived, root.Environment.drawsWithoutMotion)
        Behavior on opacity { NumberAnimation { duration: Motion.gentleDuration; easing: Motion.gentleEasing } }
        transform: Translate {
            y: Motion.arrivalOffset(root.hasArrived, root.Environment.drawsWithoutMotion, root.distance)
            Behavior on y { NumberAnimation { duration: Motion.gentleDuration; easing: Motion.gentleEasing } }
        }
    }
    Timer {
        interval: Motion.arrivalDelay(root.order)
        running: !root.hasArrived
        onTriggered: root.hasArrived = true
    }
}

import QtQuick
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// A capsule track filled from the leading edge by `fraction` (clamped).
Rectangle {
    id: root
    property real fraction: 0
    property color track: Theme.fill
    property color fill: Theme.accent
    implicitHeight: 6
    radius: height / 2
    color: track
    Accessible.ignored: true
    Rectangle {
        objectName: "levelFill"
        height: parent.height
        radius: height / 2
        width: parent.width * Math.max(0, Math.min(1, root.fraction))
        color: root.fill
        Behavior on width { enabled: !root.Environment.drawsWithoutMotion; NumberAnimation { duration: 100 } }
    }
}

import QtQuick
import Tolva.TolvaUI
import Tolva.LanguagesUI

// A capsule bar 8 points high filled to `fraction`; a negative fraction is an
// indeterminate bar whose segment slides to and fro, still when motion is off.
Item {
    id: root
    property real fraction: -1
    property string label
    readonly property bool determinate: fraction >= 0
    readonly property bool still: root.Environment.drawsWithoutMotion || Motion.reduceMotion
    property real phase: 0
    implicitHeight: 8
    Accessible.role: Accessible.ProgressBar
    Accessible.name: label

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        color: Theme.fill
        clip: true
        Rectangle {
            height: parent.height
            radius: height / 2
            color: Theme.accent
            x: root.determinate ? 0 : (root.still ? 0.35 : root.phase * 0.7) * track.width
            width: (root.determinate ? Math.min(Math.max(root.fraction, 0), 1) : 0.3) * track.width
        }
    }
    SequentialAnimation on phase {
        running: !root.determinate && !root.still && root.visible
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 1200 }
        NumberAnimation { from: 1; to: 0; duration: 1200 }
    }
}

import QtQuick
import Tolva.TolvaUI
import Tolva.SettingsUI

// An 8-point capsule track with one accent segment. Without a fraction the
// segment slides to and fro, computed from the frame time alone so that all
// bars move in step; with reduced motion it stands still in the middle.
Item {
    id: root
    property var fraction: undefined
    property string label
    property var value: undefined
    readonly property bool still: Motion.reduceMotion || root.Environment.drawsWithoutMotion
    readonly property bool moves: fraction === undefined && !still
    property real frame: 0
    implicitHeight: 8
    implicitWidth: 200
    Accessible.role: Accessible.ProgressBar
    Accessible.name: label
    Accessible.description: SettingsKit.spokenValue(fraction, value)

    Rectangle {
        objectName: "progressTrack"
        anchors.fill: parent
        radius: height / 2
        color: Theme.fill
        clip: true
        Rectangle {
            objectName: "progressSegment"
            height: parent.height
            radius: height / 2
            color: Theme.accent
            x: parent.width * SettingsKit.segmentStart(root.fraction, root.still, root.frame)
            width: parent.width * SettingsKit.segmentLength(root.fraction, root.still, root.frame)
        }
    }
    FrameAnimation {
        running: root.moves && root.visible
        onTriggered: root.frame = SettingsKit.frameSeconds()
    }
}

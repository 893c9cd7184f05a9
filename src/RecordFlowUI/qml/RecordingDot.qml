import QtQuick
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// The mark beside the status: breathes between full and 0.35 opacity while
// live and motion is allowed, stands still otherwise.
Rectangle {
    id: dot
    property bool isLive
    readonly property bool pulses: isLive && !Environment.drawsWithoutMotion && !Motion.reduceMotion
    width: 10
    height: 10
    radius: 5
    Accessible.ignored: true
    opacity: 1
    SequentialAnimation on opacity {
        running: dot.pulses
        loops: Animation.Infinite
        NumberAnimation { from: 1; to: 0.35; duration: 1300; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 0.35; to: 1; duration: 1300; easing.type: Easing.InOutQuad }
    }
    onPulsesChanged: if (!pulses) opacity = 1
}

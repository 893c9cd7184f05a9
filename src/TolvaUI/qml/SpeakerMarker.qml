import QtQuick
import Tolva.TolvaUI

// The small mark beside a speaker's name: the speaker's shape in the
// speaker's colour. Decorative: the name carries the meaning.
Item {
    id: root
    property int speaker: 0
    property color color: Theme.speakerColor(speaker)
    property int shape: Theme.speakerShape(speaker)
    property real size: 10
    readonly property bool isRing: shape === Theme.Ring || shape === Theme.SquareRing || shape === Theme.DiamondRing
    width: size
    height: size
    Accessible.ignored: true

    Rectangle {
        objectName: "markerShape"
        anchors.fill: parent
        antialiasing: true
        rotation: root.shape === Theme.Diamond || root.shape === Theme.DiamondRing ? 45 : 0
        radius: root.shape === Theme.Circle || root.shape === Theme.Ring ? width / 2
              : root.shape === Theme.Square || root.shape === Theme.SquareRing ? 2 : 0
        color: root.isRing ? "transparent" : root.color
        border.width: root.isRing ? 2 : 0
        border.color: root.color
    }
}

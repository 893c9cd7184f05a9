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
    readonly property var look: Theme.speakerMarkerLook(shape, size)
    width: size
    height: size
    Accessible.ignored: true

    Rectangle {
        objectName: "markerShape"
        anchors.fill: parent
        antialiasing: true
        rotation: root.look.rotation
        radius: root.look.cornerRadius
        color: root.look.isRing ? "transparent" : root.color
        border.width: root.look.isRing ? 2 : 0
        border.color: root.color
    }
}

import QtQuick
import Tolva.TolvaUI
import QtQuick.Shapes

// A named symbol drawn as strokes in a square; unknown names draw nothing.
// Decorative: the text beside it carries the meaning.
Item {
    id: root
    property string systemName
    property color color: Theme.text
    property real size: 17
    property real weight: 2
    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Shape {
        anchors.fill: parent
        scale: root.size / 24
        transformOrigin: Item.TopLeft
        ShapePath {
            strokeColor: root.color
            strokeWidth: root.weight * 24 / root.size
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: Theme.symbolPath(root.systemName) }
        }
    }
}

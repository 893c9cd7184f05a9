import QtQuick
import Tolva.TolvaUI

// The card surface drawn behind a view: a rounded rectangle of the surface
// colour with a soft shadow. The shadow's blur is drawn as a few widening,
// fading layers because the software renderer has no blur.
Item {
    id: root
    property real cornerRadius: Theme.cardCornerRadius

    Repeater {
        model: 4
        Rectangle {
            required property int index
            x: -index * 3
            y: 4 - index * 3 + index
            width: root.width + index * 6
            height: root.height + index * 6
            radius: root.cornerRadius + index * 3
            color: Theme.shadow
            opacity: 0.55 - index * 0.12
        }
    }
    Rectangle {
        y: 1
        width: root.width
        height: root.height
        radius: root.cornerRadius
        color: Qt.rgba(Theme.shadow.r, Theme.shadow.g, Theme.shadow.b, Theme.shadow.a / 2)
    }
    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: Theme.surface
    }
}

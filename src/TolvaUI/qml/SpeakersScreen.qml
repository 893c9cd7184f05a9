import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// The speaker markers: six styles, the seventh speaker like the first.
Rectangle {
    id: root
    color: Theme.background

    Card {
        x: 24
        y: 24
        width: ControlLooks.readableContentWidth(root.width - 48, Theme.readableWidth)
        Repeater {
            model: 7
            delegate: Column {
                required property int index
                width: parent.width
                ValueRow {
                    width: parent.width
                    title: TolvaUIStrings.number("Speaker %lld", index + 1)
                    SpeakerMarker {
                        objectName: "marker-" + index
                        speaker: index
                        size: 14
                    }
                }
                CardDivider { width: parent.width; visible: index < 6 }
            }
        }
    }
}

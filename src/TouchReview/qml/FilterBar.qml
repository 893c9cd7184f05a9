import QtQuick
import Tolva.TolvaUI
import Tolva.TouchReview

// The chips that narrow the rows and, while one speaker is chosen, a row of
// speaker chips; both scroll sideways.
Rectangle {
    id: root
    required property TranscriptScreenModel model
    color: Theme.background
    implicitHeight: column.implicitHeight + 12

    Column {
        id: column
        width: root.width
        spacing: 8
        Flickable {
            width: parent.width
            height: chips.height
            contentWidth: chips.width + 40
            flickableDirection: Flickable.HorizontalFlick
            Row {
                id: chips
                x: 20
                spacing: 8
                Repeater {
                    model: root.model.chips
                    delegate: FilterChip {
                        required property var modelData
                        required property int index
                        objectName: "chip-" + index
                        text: modelData.title
                        isSelected: modelData.isSelected
                        onClicked: root.model.chooseChip(index)
                    }
                }
            }
        }
        Flickable {
            objectName: "speaker-chips"
            visible: root.model.speakerChips.length > 0
            width: parent.width
            height: speakers.height
            contentWidth: speakers.width + 40
            flickableDirection: Flickable.HorizontalFlick
            Row {
                id: speakers
                x: 20
                spacing: 8
                Repeater {
                    model: root.model.speakerChips
                    delegate: FilterChip {
                        required property var modelData
                        required property int index
                        objectName: "speaker-chip-" + index
                        text: modelData.title
                        isSelected: modelData.isSelected
                        onClicked: root.model.chooseSpeakerChip(index)
                    }
                }
            }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.hairline }
}

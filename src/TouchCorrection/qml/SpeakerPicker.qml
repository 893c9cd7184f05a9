import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.TouchCorrection

// One choice per speaker: a segmented row for up to three, scrolling chips
// for more. Tapping a choice makes it the part's speaker.
Item {
    id: root
    required property CorrectionScreenModel model
    implicitHeight: root.model.picksWithChips ? chips.height : segmented.height + 6

    Rectangle {
        id: ground
        visible: !root.model.picksWithChips
        width: root.width
        height: segmented.height + 6
        radius: 12
        color: Theme.fill
        Row {
            id: segmented
            x: 3
            y: 3
            spacing: 3
            Repeater {
                model: root.model.picksWithChips ? [] : root.model.speakerChoices
                delegate: AbstractButton {
                    id: choice
                    required property var modelData
                    required property int index
                    objectName: "speaker-choice-" + index
                    width: (root.width - 6 - 3 * (root.model.speakerChoices.length - 1)) / root.model.speakerChoices.length
                    height: 44
                    checked: modelData.isSelected
                    Accessible.name: modelData.label
                    Accessible.selected: modelData.isSelected
                    onClicked: root.model.chooseSpeaker(index)
                    background: Rectangle {
                        radius: 10
                        color: choice.modelData.isSelected ? Theme.surface : "transparent"
                    }
                    contentItem: Row {
                        spacing: 8
                        leftPadding: 8
                        SpeakerMarker {
                            anchors.verticalCenter: parent.verticalCenter
                            speaker: choice.modelData.styleIndex
                            size: 8
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: choice.width - 32
                            text: choice.modelData.label
                            elide: Text.ElideRight
                            font: Theme.font(Theme.Subheadline, choice.modelData.isSelected ? Font.Bold : Font.Normal)
                            color: choice.modelData.isSelected ? Theme.text : Theme.secondaryText
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }
    }

    Flickable {
        id: chips
        visible: root.model.picksWithChips
        width: root.width
        height: 44
        contentWidth: chipRow.width
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        Row {
            id: chipRow
            spacing: 8
            Repeater {
                model: root.model.picksWithChips ? root.model.speakerChoices : []
                delegate: FilterChip {
                    required property var modelData
                    required property int index
                    objectName: "speaker-choice-" + index
                    text: modelData.label
                    isSelected: modelData.isSelected
                    onClicked: root.model.chooseSpeaker(index)
                }
            }
        }
    }
}

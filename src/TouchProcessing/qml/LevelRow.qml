import QtQuick
import Tolva.TolvaUI
import Tolva.TouchProcessing

// How well one speaker or one side of a call was heard: the name, the share
// of the talk or the loudness, a tag when hard to hear, and a level bar.
Column {
    id: root
    required property var modelData
    required property int index
    property string namePrefix: "level-"
    readonly property bool isTrack: root.modelData.styleIndex === undefined
    objectName: namePrefix + index
    spacing: 6
    topPadding: 12
    bottomPadding: 12
    Accessible.name: [modelData.label, modelData.share, modelData.loudness, modelData.tag].filter(t => t.length > 0).join(", ")

    Flow {
        x: 16
        width: root.width - 32
        spacing: 8
        SpeakerMarker {
            visible: !root.isTrack
            speaker: root.isTrack ? 0 : root.modelData.styleIndex
            size: 9
            y: 5
        }
        Text {
            objectName: root.namePrefix + "label-" + root.index
            text: root.modelData.label
            font: Theme.font(Theme.Subheadline, Font.Medium)
            color: Theme.text
            textFormat: Text.PlainText
        }
        Text {
            objectName: root.namePrefix + "figure-" + root.index
            text: root.isTrack ? root.modelData.loudness : root.modelData.share
            font: Theme.font(Theme.Footnote)
            color: Theme.secondaryText
            textFormat: Text.PlainText
            LayoutMirroring.enabled: false
        }
        Tag {
            objectName: root.namePrefix + "tag-" + root.index
            visible: root.modelData.tag.length > 0
            text: root.modelData.tag
        }
    }
    Rectangle {
        x: 16
        width: root.width - 32
        height: 6
        radius: 3
        color: Theme.fill
        Accessible.ignored: true
        Rectangle {
            objectName: root.namePrefix + "bar-" + root.index
            height: 6
            radius: 3
            width: Math.max(parent.width * root.modelData.barFraction, 6)
            color: root.modelData.isCaution ? Theme.cautionMark
                 : (root.isTrack ? Theme.accent : Theme.speakerColor(root.modelData.styleIndex))
        }
    }
}

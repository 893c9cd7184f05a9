import QtQuick
import Tolva.TolvaUI
import Tolva.TouchReview

// One row of the transcript: a speaker turn, a speech block of paragraphs,
// an audience question, a skipped silence, a marked moment or a chapter.
Rectangle {
    id: root
    required property TranscriptScreenModel screen
    required property var row
    required property int index
    objectName: "row-" + index
    color: Theme.surface
    implicitHeight: content.implicitHeight + 20

    Loader {
        id: content
        x: 20
        y: 10
        width: root.width - 40
        sourceComponent: root.row.kind === "pause" ? pause
                       : root.row.kind === "marker" ? marker
                       : root.row.kind === "chapter" ? chapter
                       : segments
    }

    Component {
        id: segments
        Item {
            implicitHeight: stack.implicitHeight
            // A question is set off by a bar at its leading edge.
            readonly property real inset: root.row.kind === "question" ? 28 : 0
            Rectangle {
                visible: root.row.kind === "question"
                x: 16
                width: 2
                height: parent.height
                color: Theme.hairline
            }
            Column {
                id: stack
                x: parent.inset
                width: parent.width - parent.inset
                spacing: root.row.kind === "speech" ? 2 : 6
                SegmentHeadingView {
                    width: parent.width
                    visible: root.row.heading !== undefined
                    heading: root.row.heading !== undefined ? root.row.heading
                           : {name: "", hasStyle: false, styleIndex: 0, time: "", fromMicrophone: false, concerns: [], isChecked: false}
                    microphoneText: root.screen.text("from your microphone")
                    checkedText: root.screen.text("Checked")
                }
                Column {
                    width: parent.width
                    spacing: root.row.kind === "speech" ? 8 : 0
                    Repeater {
                        model: root.row.segments
                        delegate: SegmentBlock {
                            required property var modelData
                            width: parent.width
                            screen: root.screen
                            segment: modelData
                        }
                    }
                }
            }
        }
    }
    Component {
        id: pause
        Item {
            implicitHeight: pauseText.implicitHeight
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: (parent.width - pauseText.width) / 2 - 10; height: 1; color: Theme.hairline }
            Text {
                id: pauseText
                objectName: "pause-text"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.row.text
                font: Theme.font(Theme.Footnote)
                color: Theme.secondaryText
                textFormat: Text.PlainText
            }
            Rectangle { anchors.verticalCenter: parent.verticalCenter; anchors.right: parent.right; width: (parent.width - pauseText.width) / 2 - 10; height: 1; color: Theme.hairline }
        }
    }
    Component {
        id: marker
        Row {
            spacing: 8
            Text {
                objectName: "marker-text"
                width: Math.min(implicitWidth, root.width - 40 - markerTime.width - 8)
                text: root.row.text
                wrapMode: Text.Wrap
                font: Theme.font(Theme.Footnote, Font.Medium)
                color: Theme.accent
                textFormat: Text.PlainText
            }
            Text {
                id: markerTime
                text: root.row.time
                font: Theme.font(Theme.Footnote)
                color: Theme.secondaryText
                textFormat: Text.PlainText
            }
        }
    }
    Component {
        id: chapter
        RowButton {
            objectName: "chapter-" + root.row.id
            implicitHeight: Math.max(Theme.minimumTapSize, chapterText.implicitHeight)
            Accessible.role: Accessible.Heading
            Accessible.name: root.row.text
            onClicked: root.screen.openChapter(root.row.id)
            contentItem: Item {
                Text {
                    id: chapterText
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - chapterTime.width - 8
                    text: root.row.text
                    wrapMode: Text.Wrap
                    font: Theme.font(Theme.Subheadline, Font.Bold)
                    color: Theme.text
                    textFormat: Text.PlainText
                }
                Text {
                    id: chapterTime
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.row.time
                    font: Theme.font(Theme.Footnote)
                    color: Theme.secondaryText
                    textFormat: Text.PlainText
                }
            }
        }
    }
}

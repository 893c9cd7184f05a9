import QtQuick
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// The recording so far as a bar with its gaps marked, under a heading and
// above a one-line summary. Time runs left to right in every language.
Column {
    id: root
    required property RecordingScreenModel model
    spacing: 8
    width: parent ? parent.width : implicitWidth

    Text { text: "Timeline"; font: Theme.font(Theme.Footnote); color: Theme.night.secondaryText; textFormat: Text.PlainText }
    Item {
        id: bar
        objectName: "recording-timeline-bar"
        width: parent.width
        height: 10
        LayoutMirroring.enabled: false
        Accessible.ignored: true
        onWidthChanged: root.model.timelineWidth = width
        Component.onCompleted: root.model.timelineWidth = width
        Rectangle {
            id: track
            anchors.fill: parent
            radius: 5
            color: Theme.night.accent
            clip: true
            Repeater {
                model: root.model.timelineMarks
                delegate: Rectangle {
                    required property var modelData
                    x: modelData.x
                    width: modelData.width
                    height: bar.height
                    color: Theme.night.cautionText
                    opacity: 0.55
                }
            }
        }
    }
    Text {
        objectName: "recording-timeline-summary"
        visible: text.length > 0
        text: root.model.timelineSummary
        font: Theme.font(Theme.Footnote)
        color: Theme.night.cautionText
        textFormat: Text.PlainText
    }
}

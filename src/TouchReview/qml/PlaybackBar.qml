import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.TouchReview

// The navigator line over the transport: where the review stands and the
// step onward, the position, back and forward by 10 seconds, play, speed,
// correction of the playing part and export.
Rectangle {
    id: root
    required property TranscriptScreenModel model
    color: Theme.surface
    implicitHeight: column.implicitHeight + 20

    Rectangle { width: parent.width; height: 1; color: Theme.hairline }
    Column {
        id: column
        x: 20
        y: 10
        width: root.width - 40
        spacing: 6

        Item {
            width: parent.width
            implicitHeight: Math.max(status.implicitHeight, onward.visible ? onward.implicitHeight : 0)
            Text {
                id: status
                objectName: "navigator-status"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (onward.visible ? onward.width + 8 : 0)
                text: root.model.navigator.status
                wrapMode: Text.Wrap
                font: Theme.font(Theme.Subheadline)
                color: Theme.secondaryText
                textFormat: Text.PlainText
            }
            TextAction {
                id: onward
                objectName: "navigator-next"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.model.navigator.next.length > 0
                text: root.model.navigator.next + " ›"
                bold: true
                onClicked: root.model.navigate()
            }
        }
        Item {
            objectName: "playback-position"
            width: parent.width
            height: 20
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 4; radius: 2; color: Theme.fill }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * root.model.progress
                height: 4
                radius: 2
                color: Theme.accent
            }
            MouseArea {
                anchors.fill: parent
                onClicked: (mouse) => root.model.seekFraction(mouse.x / width)
            }
        }
        Item {
            width: parent.width
            height: Theme.minimumTapSize
            Text {
                objectName: "playback-time"
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.positionText + " / " + root.model.durationText
                font: Theme.font(Theme.Footnote)
                color: Theme.secondaryText
                textFormat: Text.PlainText
            }
            Row {
                anchors.centerIn: parent
                TextAction { objectName: "skip-back"; text: "−10"; onClicked: root.model.skip(-10) }
                TextAction {
                    objectName: "play-pause"
                    text: root.model.isPlaying ? root.model.text("Pause") : root.model.text("Play")
                    bold: true
                    onClicked: root.model.togglePlaying()
                }
                TextAction { objectName: "skip-forward"; text: "+10"; onClicked: root.model.skip(10) }
            }
            Row {
                anchors.right: parent.right
                TextAction { objectName: "rate"; text: root.model.rateText; onClicked: root.model.nextRate() }
                TextAction {
                    objectName: "correct-playing"
                    visible: !root.model.isReading && root.model.rows.length > 0
                    text: root.model.text("Correct")
                    onClicked: root.model.editActivePart()
                }
                TextAction {
                    objectName: "export"
                    text: root.model.text("Export")
                    onClicked: root.model.offersRecordingExport ? exportChoices.visible = !exportChoices.visible
                                                                : root.model.exportTranscript()
                }
            }
        }
    }

    // The two exports, over the bar, when the recording can be exported too.
    Rectangle {
        id: exportChoices
        objectName: "export-choices"
        visible: false
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: parent.top
        width: choices.implicitWidth + 16
        height: choices.implicitHeight + 8
        radius: 14
        color: Theme.surface
        border.color: Theme.hairline
        Column {
            id: choices
            x: 8
            y: 4
            TextAction {
                objectName: "export-transcript"
                text: root.model.text("Export the transcript")
                onClicked: { exportChoices.visible = false; root.model.exportTranscript() }
            }
            TextAction {
                objectName: "export-recording"
                text: root.model.text("Export the recording")
                onClicked: { exportChoices.visible = false; root.model.exportRecording() }
            }
        }
    }
}

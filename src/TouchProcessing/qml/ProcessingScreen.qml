import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.TouchProcessing

// A running transcription followed step by step: the percentage, the time
// left, the steps, the one note, the quality report and the bottom bar.
Rectangle {
    id: root
    required property ProcessingScreenModel model
    color: Theme.background

    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }
        contentHeight: column.height + 32
        clip: true
        Column {
            id: column
            x: 20
            y: 8
            width: root.width - 40
            spacing: 16

            Text {
                objectName: "processing-top-line"
                width: parent.width
                text: root.model.topLine
                font: Theme.font(Theme.Subheadline)
                color: Theme.secondaryText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Text {
                objectName: "processing-heading"
                width: parent.width
                text: root.model.heading
                font: Theme.font(Theme.Title2, Font.Bold)
                color: Theme.text
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
            }
            CardSurface {
                width: parent.width
                height: progress.height + 36
                cornerRadius: 20
                Column {
                    id: progress
                    x: 16
                    y: 18
                    width: parent.width - 32
                    spacing: 12
                    Flow {
                        width: parent.width
                        spacing: 12
                        Text {
                            objectName: "processing-percent"
                            text: root.model.percentText
                            font.pixelSize: 34
                            font.bold: true
                            color: Theme.text
                            textFormat: Text.PlainText
                            Accessible.ignored: true
                        }
                        Text {
                            objectName: "processing-time-left"
                            text: root.model.timeLeft
                            font: Theme.font(Theme.Subheadline)
                            color: Theme.secondaryText
                            textFormat: Text.PlainText
                        }
                    }
                    Rectangle {
                        objectName: "processing-bar"
                        width: parent.width
                        height: 10
                        radius: 5
                        color: Theme.fill
                        Accessible.name: root.model.text("Transcription progress")
                        Accessible.description: root.model.percentText
                        Rectangle {
                            objectName: "processing-bar-fill"
                            height: parent.height
                            radius: 5
                            width: root.model.fraction === 0 ? 0 : Math.max(root.model.fraction * parent.width, 10)
                            color: root.model.isPaused ? Theme.cautionMark : Theme.accent
                        }
                    }
                }
            }
            Card {
                width: parent.width
                Repeater {
                    model: root.model.steps
                    delegate: Column {
                        id: stepCell
                        required property var modelData
                        required property int index
                        width: column.width
                        StepRowView { width: parent.width; modelData: stepCell.modelData; index: stepCell.index }
                        CardDivider { x: 16; width: parent.width - 32; visible: stepCell.index < 4 }
                    }
                }
            }
            TitledNote {
                objectName: "processing-note"
                width: parent.width
                visible: root.model.note.title !== undefined
                tone: root.model.note.tone ?? 0
                systemImage: root.model.note.systemImage ?? ""
                title: root.model.note.title ?? ""
                detail: root.model.note.detail ?? ""
            }
            RowButton {
                objectName: "processing-quality"
                width: parent.width
                visible: root.model.hasQualityReport
                onClicked: root.model.showQuality()
                background: CardSurface { cornerRadius: 20 }
                contentItem: Item {
                    implicitHeight: 52
                    Text {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 32 - corrections.width - 30
                        text: root.model.text("Recording quality report")
                        font: Theme.font(Theme.Body)
                        color: Theme.text
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                    Text {
                        id: corrections
                        objectName: "processing-corrections"
                        anchors { right: chevron.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        text: root.model.correctionsText
                        font: Theme.font(Theme.Subheadline)
                        color: Theme.secondaryText
                        textFormat: Text.PlainText
                    }
                    RowChevron {
                        id: chevron
                        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    }
                }
            }
        }
    }

    Rectangle {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: barColumn.height + 16
        color: Theme.background
        Column {
            id: barColumn
            x: 20
            y: 8
            width: parent.width - 40
            spacing: 10
            Text {
                width: parent.width
                text: root.model.text("Everything is processed on this device.")
                font: Theme.font(Theme.Footnote)
                color: Theme.secondaryText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            SecondaryButton {
                objectName: "processing-stop"
                width: parent.width
                visible: !root.model.isFinished
                text: root.model.text("Stop and continue later")
                onClicked: root.model.cancel()
            }
            PrimaryButton {
                objectName: "processing-open"
                width: parent.width
                visible: root.model.isFinished
                text: root.model.text("Open transcript")
                onClicked: root.model.openTranscript()
            }
        }
    }
}

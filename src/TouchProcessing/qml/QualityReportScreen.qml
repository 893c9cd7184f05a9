import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.TouchProcessing

// How well a recording lends itself to transcription: the verdict, the
// findings, the call's sides, each speaker, advice and the measured numbers.
Rectangle {
    id: root
    required property QualityReportModel model
    color: Theme.background

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 26
        clip: true
        Column {
            id: column
            x: 20
            y: 2
            width: root.width - 40
            spacing: 14

            Text {
                text: root.model.text("Recording quality")
                font: Theme.font(Theme.Title2, Font.Bold)
                color: Theme.text
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
            }
            Rectangle {
                objectName: "quality-verdict"
                width: parent.width
                height: verdictTexts.height + 28
                radius: 20
                color: root.model.verdict.isCalm ? Theme.accentFill : Theme.cautionFill
                Column {
                    id: verdictTexts
                    x: 16
                    y: 14
                    width: parent.width - 32
                    spacing: 2
                    Text {
                        objectName: "quality-verdict-title"
                        width: parent.width
                        text: root.model.verdict.title
                        font: Theme.font(Theme.Headline)
                        color: root.model.verdict.isCalm ? Theme.accentText : Theme.cautionText
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                    Text {
                        objectName: "quality-corrections"
                        width: parent.width
                        text: root.model.verdict.corrections
                        font: Theme.font(Theme.Subheadline)
                        color: Theme.text
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }
            }
            Card {
                objectName: "quality-findings"
                width: parent.width
                Repeater {
                    model: root.model.findings
                    delegate: Column {
                        id: findingCell
                        required property var modelData
                        required property int index
                        width: column.width
                        CardDivider { x: 16; width: parent.width - 32; visible: findingCell.index > 0 }
                        RowButton {
                            objectName: "finding-button-" + findingCell.index
                            width: parent.width
                            enabled: findingCell.modelData.opensTranscript
                            onClicked: root.model.openTranscript()
                            contentItem: FindingRow { modelData: findingCell.modelData; index: findingCell.index }
                        }
                    }
                }
            }
            SectionLabel {
                width: parent.width
                topPadding: 2
                visible: root.model.callRows.length > 0
                text: root.model.text("How each side of the call was heard")
            }
            Card {
                objectName: "call-sides"
                width: parent.width
                visible: root.model.callRows.length > 0
                Repeater {
                    model: root.model.callRows
                    delegate: Column {
                        id: callCell
                        required property var modelData
                        required property int index
                        width: column.width
                        CardDivider { x: 16; width: parent.width - 32; visible: callCell.index > 0 }
                        LevelRow { width: parent.width; modelData: callCell.modelData; index: callCell.index; namePrefix: "call-" }
                    }
                }
            }
            SectionLabel {
                width: parent.width
                topPadding: 2
                visible: root.model.speakerRows.length > 0
                text: root.model.text("How well each speaker was heard")
            }
            Card {
                objectName: "quality-speakers"
                width: parent.width
                visible: root.model.speakerRows.length > 0
                Repeater {
                    model: root.model.speakerRows
                    delegate: Column {
                        id: speakerCell
                        required property var modelData
                        required property int index
                        width: column.width
                        CardDivider { x: 16; width: parent.width - 32; visible: speakerCell.index > 0 }
                        LevelRow { width: parent.width; modelData: speakerCell.modelData; index: speakerCell.index; namePrefix: "speaker-level-" }
                    }
                }
            }
            CardSurface {
                objectName: "quality-advice"
                width: parent.width
                height: adviceTexts.height + 28
                cornerRadius: 20
                visible: root.model.advice.text !== undefined
                Column {
                    id: adviceTexts
                    x: 16
                    y: 14
                    width: parent.width - 32
                    spacing: 2
                    Text {
                        objectName: "quality-advice-heading"
                        width: parent.width
                        text: root.model.advice.heading ?? ""
                        font: Theme.font(Theme.Footnote, Font.Medium)
                        color: Theme.secondaryText
                        textFormat: Text.PlainText
                    }
                    Text {
                        objectName: "quality-advice-text"
                        width: parent.width
                        text: root.model.advice.text ?? ""
                        font: Theme.font(Theme.Subheadline)
                        color: Theme.text
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }
            }
            Card {
                width: parent.width
                RowButton {
                    objectName: "quality-details"
                    width: column.width
                    Accessible.description: root.model.text(root.model.showsDetails ? "Expanded" : "Collapsed")
                    onClicked: root.model.toggleDetails()
                    contentItem: Item {
                        implicitHeight: 56
                        Column {
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 1
                            Text { text: root.model.text("Details"); font: Theme.font(Theme.Body); color: Theme.text; textFormat: Text.PlainText }
                            Text { text: root.model.text("The measured numbers"); font: Theme.font(Theme.Footnote); color: Theme.secondaryText; textFormat: Text.PlainText }
                        }
                        Symbol {
                            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                            systemName: root.model.showsDetails ? "chevron.up" : "chevron.down"
                            color: Theme.secondaryText
                            size: 13
                        }
                    }
                }
                CardDivider { width: column.width; visible: root.model.showsDetails }
                Repeater {
                    model: root.model.showsDetails ? root.model.measurements : []
                    delegate: Flow {
                        id: measurement
                        required property var modelData
                        required property int index
                        objectName: "measurement-" + index
                        x: 16
                        width: column.width - 32
                        topPadding: 8
                        bottomPadding: 8
                        spacing: 12
                        Accessible.name: modelData.title + ", " + modelData.value
                        Text {
                            objectName: "measurement-title-" + measurement.index
                            text: measurement.modelData.title
                            font: Theme.font(Theme.Subheadline)
                            color: Theme.text
                            textFormat: Text.PlainText
                        }
                        Text {
                            objectName: "measurement-value-" + measurement.index
                            text: measurement.modelData.value
                            font: Theme.font(Theme.Subheadline)
                            color: Theme.secondaryText
                            textFormat: Text.PlainText
                            LayoutMirroring.enabled: false
                        }
                    }
                }
                Item { width: 1; height: root.model.showsDetails ? 8 : 0 }
            }
        }
    }
}

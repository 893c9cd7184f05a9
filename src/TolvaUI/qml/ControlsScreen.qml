import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// The shared controls in their states, driven by a sample of caller-owned
// state.
Rectangle {
    id: root
    required property ControlsSample sample
    color: Theme.background

    Flickable {
        anchors.fill: parent
        contentHeight: columns.implicitHeight + 48
        clip: true

        GridLayout {
            id: columns
            x: 24
            y: 24
            width: root.width - 48
            columns: 2
            columnSpacing: 32
            rowSpacing: 12

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 12

                SectionLabel { Layout.fillWidth: true; text: TolvaUIStrings.text("Buttons") }
                PrimaryButton {
                    objectName: "primaryButton"
                    Layout.fillWidth: true
                    text: TolvaUIStrings.text("Continue")
                    onClicked: root.sample.pressPrimary()
                }
                PrimaryButton {
                    objectName: "primaryButtonDisabled"
                    Layout.fillWidth: true
                    enabled: false
                    text: TolvaUIStrings.text("Continue")
                    onClicked: root.sample.pressPrimary()
                }
                RowLayout {
                    spacing: 12
                    SecondaryButton { objectName: "secondaryButton"; text: TolvaUIStrings.text("Not now") }
                    SecondaryButton { objectName: "secondaryButtonDisabled"; enabled: false; text: TolvaUIStrings.text("Not now") }
                }

                SectionLabel { Layout.fillWidth: true; text: TolvaUIStrings.text("Card") }
                Card {
                    objectName: "card"
                    Layout.fillWidth: true
                    RowButton {
                        objectName: "rowButton"
                        width: parent.width
                        contentItem: ValueRow {
                            title: TolvaUIStrings.text("Keep recordings")
                            subtitle: TolvaUIStrings.text("Deleted after 30 days")
                            RowChevron {}
                        }
                    }
                    CardDivider { width: parent.width }
                    ValueRow {
                        objectName: "plainRow"
                        width: parent.width
                        title: TolvaUIStrings.text("Language")
                        Text { text: TolvaUIStrings.text("English"); font: Theme.font(Theme.Subheadline); color: Theme.secondaryText }
                    }
                    CardDivider { width: parent.width }
                    ValueRow {
                        width: parent.width
                        title: TolvaUIStrings.text("Transcript")
                        Tag { text: TolvaUIStrings.text("Needs review") }
                    }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 12

                SectionLabel { Layout.fillWidth: true; text: TolvaUIStrings.text("Notes") }
                Note {
                    objectName: "calmNote"
                    Layout.fillWidth: true
                    tone: ControlLooks.Calm
                    systemImage: "info.circle"
                    text: TolvaUIStrings.text("Recordings stay on this computer.")
                }
                Note {
                    objectName: "cautionNote"
                    Layout.fillWidth: true
                    tone: ControlLooks.Caution
                    systemImage: "exclamationmark.triangle"
                    text: TolvaUIStrings.text("The microphone is very quiet.")
                }

                SectionLabel { Layout.fillWidth: true; text: TolvaUIStrings.text("Filters") }
                Row {
                    spacing: 8
                    Repeater {
                        model: [TolvaUIStrings.text("All"), TolvaUIStrings.text("To check"), TolvaUIStrings.text("Marked")]
                        delegate: FilterChip {
                            required property int index
                            required property string modelData
                            objectName: "chip-" + index
                            text: modelData
                            isSelected: index === root.sample.selectedChip
                            onClicked: root.sample.selectedChip = index
                        }
                    }
                }

                SectionLabel { Layout.fillWidth: true; text: TolvaUIStrings.text("Stepper") }
                CountStepper {
                    objectName: "stepper"
                    value: root.sample.count
                    lower: root.sample.lowest
                    upper: root.sample.highest
                    fewerLabel: TolvaUIStrings.text("Fewer speakers")
                    moreLabel: TolvaUIStrings.text("More speakers")
                    onStepped: (newValue) => root.sample.count = newValue
                }

                SectionLabel { Layout.fillWidth: true; text: TolvaUIStrings.text("Card button") }
                CardButton {
                    objectName: "cardButton"
                    Layout.fillWidth: true
                    implicitHeight: 72
                    contentItem: Card {
                        ValueRow { width: parent.width; title: TolvaUIStrings.text("Open the recording") }
                    }
                }

                SectionLabel { Layout.fillWidth: true; text: TolvaUIStrings.text("Switches and typing") }
                RowLayout {
                    spacing: 12
                    Toggle { objectName: "toggleOn"; checked: true }
                    Toggle { objectName: "toggleOff" }
                    Toggle { objectName: "toggleDisabled"; enabled: false; checked: true }
                }
                TextBox {
                    objectName: "textBox"
                    Layout.fillWidth: true
                    text: TolvaUIStrings.text("Typed text, part of it selected")
                    Component.onCompleted: select(0, 5)
                }
                TextBox {
                    objectName: "textBoxEmpty"
                    Layout.fillWidth: true
                    placeholderText: TolvaUIStrings.text("Nothing typed yet")
                }
                DestructiveButton {
                    objectName: "destructiveButton"
                    Layout.fillWidth: true
                    text: TolvaUIStrings.text("Delete")
                }
            }
        }
    }
}

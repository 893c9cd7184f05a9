import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// Privacy and security: the promises, the lock, the keeping periods and
// deleting everything.
Rectangle {
    id: root
    required property PrivacyModel model
    color: Theme.background

    component ChoiceRow: ValueRow {
        id: row
        property alias choiceName: box.objectName
        property var choices: []
        property int currentIndex: -1
        signal chosen(int index)
        width: parent.width
        ComboBox {
            id: box
            implicitWidth: 240
            model: row.choices
            textRole: "label"
            currentIndex: row.currentIndex
            delegate: ItemDelegate {
                required property var modelData
                required property int index
                objectName: box.objectName + "_" + index
                width: box.width
                text: modelData.label
                highlighted: box.highlightedIndex === index
            }
            onActivated: (index) => row.chosen(index)
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        ColumnLayout {
            id: column
            x: 24; y: 24
            width: Math.min(root.width - 48, 640)
            spacing: 14

            Text {
                Layout.fillWidth: true
                text: TolvaUIStrings.text("Privacy and security")
                font: Theme.font(Theme.Title2, Font.Bold)
                color: Theme.text
            }
            Note { objectName: "summaryNote"; Layout.fillWidth: true; systemImage: "lock"; text: root.model.summary }

            SectionLabel { Layout.fillWidth: true; text: TolvaUIStrings.text("Lock and display") }
            Card {
                Layout.fillWidth: true
                ValueRow { width: parent.width; title: root.model.unlockTitle; subtitle: root.model.unlockSubtitle }
                CardDivider { width: parent.width }
                ChoiceRow {
                    title: TolvaUIStrings.text("Auto-lock")
                    choiceName: "autoLockChoice"
                    choices: root.model.autoLockChoices
                    currentIndex: root.model.autoLockIndex
                    onChosen: (index) => root.model.chooseAutoLock(index)
                }
            }

            SectionLabel { Layout.fillWidth: true; text: TolvaUIStrings.text("Keeping and deleting") }
            Card {
                Layout.fillWidth: true
                ChoiceRow {
                    title: TolvaUIStrings.text("Deleting recordings")
                    choiceName: "audioKeepingChoice"
                    choices: root.model.audioChoices
                    currentIndex: root.model.audioIndex
                    onChosen: (index) => root.model.chooseAudio(index)
                }
                CardDivider { width: parent.width }
                ChoiceRow {
                    title: TolvaUIStrings.text("Keeping transcripts")
                    choiceName: "transcriptKeepingChoice"
                    choices: root.model.transcriptChoices
                    currentIndex: root.model.transcriptIndex
                    onChosen: (index) => root.model.chooseTranscript(index)
                }
            }
            Note {
                Layout.fillWidth: true
                tone: ControlLooks.Caution
                systemImage: "exclamationmark.triangle"
                text: root.model.backup
            }

            SectionLabel { Layout.fillWidth: true; text: TolvaUIStrings.text("Erase") }
            Card {
                Layout.fillWidth: true
                RowButton {
                    objectName: "delete-everything"
                    width: parent.width
                    contentItem: ValueRow {
                        title: TolvaUIStrings.text("Delete everything")
                    }
                    onClicked: root.model.startDeletion()
                }
            }
            Text {
                Layout.fillWidth: true
                text: root.model.deleteFootnote
                font: Theme.font(Theme.Footnote)
                color: Theme.secondaryText
                wrapMode: Text.WordWrap
            }
        }
    }

    SettingsConfirmation {
        namePrefix: "deletion"
        shown: root.model.isConfirmingDeletion
        title: TolvaUIStrings.text("Delete everything on this computer?")
        message: root.model.deletionMessage
        confirmText: TolvaUIStrings.text("Delete everything")
        onAnswered: (confirmed) => root.model.answerDeletion(confirmed)
    }
}

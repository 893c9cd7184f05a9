import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// Privacy and security: the promises, how the application is used, the
// devices, the lock, the keeping periods, the documents, the voice sample,
// passing the word on, the diagnostics report and deleting everything.
Item {
    id: root
    required property PrivacyModel model

    SettingsScreen {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            ScreenTitle {
                Layout.fillWidth: true
                Layout.topMargin: 2
                Layout.bottomMargin: 12
                text: TolvaUIStrings.text("Privacy and security")
            }
            Button {
                objectName: "languages"
                flat: true
                text: TolvaUIStrings.text("Languages")
                icon.name: "globe"
                font: Theme.font(Theme.Body)
                palette.buttonText: Theme.accent
                onClicked: root.model.open("languages")
            }
        }
        Note {
            objectName: "summaryNote"
            Layout.fillWidth: true
            Layout.bottomMargin: 14
            systemImage: "lock"
            text: root.model.summary
        }
        PrivacyUpperSections { Layout.fillWidth: true; model: root.model }
        Note {
            objectName: "backupNote"
            Layout.fillWidth: true
            Layout.bottomMargin: 14
            tone: ControlLooks.Caution
            systemImage: "externaldrive.badge.xmark"
            text: root.model.backup
        }
        PrivacyLowerSections { Layout.fillWidth: true; model: root.model }

        SectionLabel {
            Layout.fillWidth: true
            Layout.topMargin: 10
            Layout.bottomMargin: 6
            text: TolvaUIStrings.text("Erase")
        }
        Card {
            Layout.fillWidth: true
            Layout.bottomMargin: 6
            RowButton {
                objectName: "delete-everything"
                width: parent.width
                Accessible.name: TolvaUIStrings.text("Delete everything")
                contentItem: Item {
                    implicitHeight: ControlLooks.valueRowMinimumHeight(false)
                    Text {
                        x: 16
                        width: parent.width - 32
                        anchors.verticalCenter: parent.verticalCenter
                        text: TolvaUIStrings.text("Delete everything")
                        font: Theme.font(Theme.Body)
                        color: Theme.danger
                        textFormat: Text.PlainText
                    }
                }
                onClicked: root.model.startDeletion()
            }
        }
        Footnote { objectName: "deleteFootnote"; Layout.fillWidth: true; text: root.model.deleteFootnote }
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

import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsWindow
import Tolva.SettingsUI
import Tolva.SyncUI

// Where the library lives, the privacy settings and keeping periods, the
// activity log, acknowledgements and the maker's pages, iCloud, and deleting
// everything on this computer.
Item {
    id: root
    required property PrivacyPaneModel model

    SettingsScreen {
        anchors.fill: parent
        Paragraph {
            objectName: "privacySummary"
            Layout.fillWidth: true
            Layout.topMargin: 8
            isSecondary: true
            text: root.model.summary
        }
        Card {
            Layout.fillWidth: true
            SwitchRow {
                title: TolvaUIStrings.text("Repeat a little sound where speech is cut")
                detail: TolvaUIStrings.text("A long recording is transcribed in pieces. Where a piece has to end in the middle of speech, the next one starts a little earlier, so no word is lost.")
                switchName: "shares-audio-at-speech-cuts"
                isOn: root.model.sharesAudioAtSpeechCuts
                onToggled: (on) => root.model.sharesAudioAtSpeechCuts = on
            }
            CardDivider { visible: root.model.showsNames; width: parent.width }
            SwitchRow {
                visible: root.model.showsNames
                title: TolvaUIStrings.text("Show patients' full names in lists")
                detail: TolvaUIStrings.text("Off, lists show initials only, for when someone can see the screen.")
                switchName: "full-names"
                isOn: root.model.showsFullNames
                onToggled: (on) => root.model.showsFullNames = on
            }
        }
        SettingsSection {
            objectName: "keeping"
            visible: root.model.showsKeeping
            title: TolvaUIStrings.text("Keeping and deleting")
            ChoiceRow {
                title: TolvaUIStrings.text("Delete recordings")
                choiceName: "audio-keeping"
                choices: root.model.audioChoices.map((label) => ({ label: label }))
                currentIndex: root.model.audioIndex
                onChosen: (index) => root.model.chooseAudio(index)
            }
            CardDivider { width: parent.width }
            ChoiceRow {
                title: TolvaUIStrings.text("Keep transcripts")
                choiceName: "transcript-keeping"
                choices: root.model.transcriptChoices.map((label) => ({ label: label }))
                currentIndex: root.model.transcriptIndex
                onChosen: (index) => root.model.chooseTranscript(index)
            }
        }
        Card {
            Layout.fillWidth: true
            ActionRow {
                objectName: "activity-log"
                visible: root.model.showsActivityLogButton
                title: TolvaUIStrings.text("Activity Log…")
                onClicked: root.model.openActivityLog()
            }
            CardDivider { visible: root.model.showsActivityLogButton; width: parent.width }
            ActionRow {
                objectName: "acknowledgements"
                title: TolvaUIStrings.text("Acknowledgements…")
                onClicked: root.model.showsAcknowledgements = true
            }
            CardDivider { width: parent.width }
            ActionRow {
                objectName: "privacy-policy"
                title: TolvaUIStrings.text("Privacy Policy")
                trailingSymbol: "arrow.up.right"
                onClicked: root.model.openPage("privacy")
            }
            CardDivider { width: parent.width }
            ActionRow {
                objectName: "terms-of-use"
                title: TolvaUIStrings.text("Terms of Use")
                trailingSymbol: "arrow.up.right"
                onClicked: root.model.openPage("terms")
            }
        }
        SettingsSection {
            visible: root.model.offersSync
            title: TolvaUIStrings.text("iCloud Sync and Your Library")
            Paragraph {
                objectName: "about-icloud"
                x: 16
                width: parent.width - 32
                topPadding: 12
                bottomPadding: 12
                isSecondary: true
                text: root.model.aboutICloud
            }
        }
        Card {
            Layout.fillWidth: true
            RowButton {
                objectName: "delete-everything"
                width: parent.width
                Accessible.name: TolvaUIStrings.text("Delete Everything…")
                contentItem: Item {
                    implicitHeight: ControlLooks.valueRowMinimumHeight(false)
                    Text {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: TolvaUIStrings.text("Delete Everything…")
                        font: Theme.font(Theme.Body)
                        color: Theme.danger
                        textFormat: Text.PlainText
                    }
                }
                onClicked: root.model.startDeletion()
            }
        }
        Footnote {
            objectName: "deleteFootnote"
            Layout.fillWidth: true
            text: TolvaUIStrings.text("Deletes every recording and transcript on this computer and the key that opens them, and starts Tolva from the beginning. Language packs stay.")
        }
    }

    SettingsConfirmation {
        namePrefix: "deletion"
        shown: root.model.isConfirmingDelete
        title: TolvaUIStrings.text("Delete everything on this computer?")
        message: root.model.deletionMessage
        confirmText: TolvaUIStrings.text("Delete Everything")
        onAnswered: (confirmed) => root.model.answerDeletion(confirmed)
    }
    Loader {
        anchors.fill: parent
        active: root.model.syncModel !== null
        sourceComponent: SyncDeleteSheet { model: root.model.syncModel }
    }
    ActivityLogSheet {
        log: root.model.activityLog
        onDone: root.model.closeActivityLog()
    }
    AcknowledgementsSheet {
        shown: root.model.showsAcknowledgements
        credits: root.model.credits
        onDone: root.model.showsAcknowledgements = false
    }
}

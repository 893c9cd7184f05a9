import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// How the application is used: the therapy features as one switch.
Item {
    id: root
    required property AppUseModel model

    SettingsScreen {
        anchors.fill: parent
        Item { implicitHeight: 10 }
        ScreenTitle { Layout.fillWidth: true; text: TolvaUIStrings.text("How you use Tolva") }
        Card {
            Layout.fillWidth: true
            SwitchRow {
                title: TolvaUIStrings.text("Therapy features")
                detail: root.model.detail
                switchName: "therapy-features"
                isOn: root.model.therapy
                onToggled: (on) => root.model.turn(on)
            }
        }
        SectionLabel { Layout.fillWidth: true; text: TolvaUIStrings.text("When on, Tolva adds:") }
        Card {
            Layout.fillWidth: true
            Column {
                width: parent.width
                padding: 16
                spacing: 10
                Repeater {
                    model: [
                        TolvaUIStrings.text("Patient files, shown by initials in lists"),
                        TolvaUIStrings.text("Individual, couple and family session types"),
                        TolvaUIStrings.text("Approving a transcript, and deleting the recording some days after approval"),
                        TolvaUIStrings.text("Keeping periods for transcripts and an activity log"),
                        TolvaUIStrings.text("Recognising your own voice as the therapist")
                    ]
                    RowLayout {
                        required property string modelData
                        width: parent.width - 32
                        spacing: 10
                        Symbol { systemName: "checkmark"; color: Theme.accent; size: 13 }
                        Text {
                            Layout.fillWidth: true
                            text: modelData
                            font: Theme.font(Theme.Subheadline)
                            color: Theme.text
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }
        Rectangle {
            objectName: "patientFileNote"
            Layout.fillWidth: true
            visible: root.model.showsPatientFileNote
            implicitHeight: note.implicitHeight + 32
            radius: 20
            color: Theme.accentFill
            ColumnLayout {
                id: note
                x: 16; y: 16
                width: parent.width - 32
                spacing: 3
                Text { text: root.model.patientFileNoteTitle; font: Theme.font(Theme.Subheadline, Font.DemiBold); color: Theme.text }
                Text {
                    Layout.fillWidth: true
                    text: TolvaUIStrings.text("They stay as they are, with their keeping periods, and are marked as patient files in the library. Nothing is deleted or changed by this switch.")
                    font: Theme.font(Theme.Footnote)
                    color: Theme.secondaryText
                    wrapMode: Text.WordWrap
                }
            }
        }
        Footnote {
            Layout.fillWidth: true
            text: TolvaUIStrings.text("Conversations, meetings and lectures work the same either way. Transcription stays on your device in both.")
        }
    }

    SettingsConfirmation {
        namePrefix: "switchOff"
        shown: root.model.isConfirmingSwitchOff
        destructive: false
        title: TolvaUIStrings.text("Switch off the therapy features?")
        message: root.model.confirmationMessage
        confirmText: TolvaUIStrings.text("Switch off")
        onAnswered: (confirmed) => root.model.answerSwitchOff(confirmed)
    }
}

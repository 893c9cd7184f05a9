import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// Setting up a meeting: folder, participants, language and, under therapy
// use, whether patients are discussed; then "Start recording" or import.
FlowScaffold {
    id: root
    required property MeetingSetupModel model

    Item { width: 1; height: 10 }
    FlowTitle { text: "New meeting" }
    Item { width: 1; height: 12 }
    Card {
        objectName: "meeting-card"
        width: parent.width
        ChoiceRow {
            objectName: "meeting-folder"
            title: "Folder"
            value: root.model.folderValue
            valueIsAccent: root.model.folderIsChoose
            onClicked: root.model.chooseFolder()
        }
        CardDivider {}
        MenuRow {
            objectName: "meeting-participants"
            title: "Number of participants"
            detail: "Optional. It helps to tell the voices apart."
            value: root.model.participantsValue
            options: root.model.participantOptions
            selectedIndex: root.model.participantsIndex
            onPicked: index => root.model.participantsIndex = index
        }
        CardDivider {}
        ChoiceRow {
            objectName: "meeting-language"
            title: "Spoken language"
            value: root.model.languageValue
            onClicked: root.model.chooseLanguage()
        }
        CardDivider { visible: root.model.asksPatients }
        MenuRow {
            objectName: "meeting-patients"
            visible: root.model.asksPatients
            title: "Will patients be discussed?"
            detail: "If so, the meeting is kept under the same rules as a patient's sessions."
            value: root.model.discussesPatients ? "Yes" : "No"
            options: ["No", "Yes"]
            selectedIndex: root.model.discussesPatients ? 1 : 0
            onPicked: index => root.model.discussesPatients = index === 1
        }
    }
    Item { width: 1; height: 14 }
    Note {
        width: parent.width
        systemImage: "mic"
        text: "Put the phone in the middle of the table, about the same distance from everyone."
    }
    Item { width: 1; height: 12 }
    Note {
        width: parent.width
        tone: ControlLooks.Caution
        systemImage: "exclamationmark.triangle"
        text: "When many people talk, telling who said what is less exact than in a conversation between two. After the transcript is ready you can name the speakers and correct mistakes."
    }

    bar: FlowBottomBar {
        Column {
            width: Math.min(parent.width, 640)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            PrimaryButton {
                objectName: "meeting-start"
                width: parent.width
                text: "Start recording"
                enabled: root.model.canStart
                opacity: enabled ? 1 : 0.45
                onClicked: root.model.start()
            }
            AbstractButton {
                objectName: "meeting-import"
                width: parent.width
                implicitHeight: 44
                onClicked: root.model.importCall()
                contentItem: Text {
                    text: "Import a recorded video call"
                    font: Theme.font(Theme.Subheadline)
                    color: Theme.accent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                }
            }
        }
    }
}

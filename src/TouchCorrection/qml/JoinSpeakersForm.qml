import QtQuick
import Tolva.TolvaUI
import Tolva.TouchCorrection

// The voice split off by mistake, the person it belongs to, and Join.
Rectangle {
    id: root
    required property SpeakersScreenModel model
    objectName: "join-form"
    color: Theme.background

    component Chips: Flow {
        id: chips
        property var choices
        property string namePrefix
        signal chosen(int index)
        spacing: 8
        Repeater {
            model: chips.choices
            delegate: FilterChip {
                required property var modelData
                required property int index
                objectName: chips.namePrefix + index
                text: modelData.label
                isSelected: modelData.isSelected
                onClicked: chips.chosen(index)
            }
        }
    }

    Column {
        x: 20
        y: 20
        width: root.width - 40
        spacing: 14
        Column {
            width: parent.width
            spacing: 4
            Text {
                text: root.model.text("Join two speakers")
                font: Theme.font(Theme.Title3, Font.Bold)
                color: Theme.text
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
            }
            Text {
                width: parent.width
                text: root.model.text("Choose the voice that was split off by mistake, then the person it belongs to.")
                font: Theme.font(Theme.Subheadline)
                color: Theme.secondaryText
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
        SectionLabel { width: parent.width; text: root.model.text("This voice") }
        Chips {
            width: parent.width
            choices: root.model.formVoices
            namePrefix: "join-voice-"
            onChosen: index => root.model.chooseFormVoice(index)
        }
        SectionLabel { width: parent.width; text: root.model.text("is the same person as") }
        Chips {
            width: parent.width
            choices: root.model.formTargets
            namePrefix: "join-target-"
            onChosen: index => root.model.chooseFormTarget(index)
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        x: 20
        spacing: 12
        SecondaryButton {
            objectName: "join-form-cancel"
            width: (root.width - 52) / 2
            text: root.model.text("Cancel")
            onClicked: root.model.closeJoinForm()
        }
        PrimaryButton {
            objectName: "join-form-join"
            width: (root.width - 52) / 2
            text: root.model.text("Join")
            enabled: root.model.canJoinFromForm
            opacity: root.model.canJoinFromForm ? 1 : 0.5
            onClicked: root.model.joinFromForm()
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// Setting up a conversation: how many speak, folder, language and name,
// then "Start recording". Every choice goes to the model.
FlowScaffold {
    id: root
    required property ConversationSetupModel model

    Item { width: 1; height: 10 }
    FlowTitle { text: "Conversation" }
    Item { width: 1; height: 16 }
    Text { text: "How many people speak?"; font: Theme.font(Theme.Footnote, Font.DemiBold); color: Theme.secondaryText; textFormat: Text.PlainText }
    Item { width: 1; height: 6 }
    Card {
        width: parent.width
        SpeakerChoice {
            objectName: "speakers-detect"
            title: "Let Tolva work it out"
            detail: "Tolva counts the different voices it hears."
            selected: root.model.speakersDetect
            onClicked: root.model.chooseDetect()
        }
        CardDivider {}
        SpeakerChoice {
            objectName: "speakers-known"
            title: "I know the number"
            detail: "More reliable, and best when two voices sound alike."
            selected: !root.model.speakersDetect
            onClicked: root.model.chooseKnown()
        }
        CardDivider {}
        Item {
            visible: !root.model.speakersDetect
            width: parent.width
            height: visible ? 64 : 0
            Text {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: "People speaking"
                font: Theme.font(Theme.Body)
                color: Theme.text
                textFormat: Text.PlainText
            }
            CountStepper {
                objectName: "speakers-stepper"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                value: root.model.stepperValue
                lower: 1
                upper: 12
                fewerLabel: "One fewer"
                moreLabel: "One more"
                onStepped: newValue => root.model.step(newValue)
            }
        }
        Text {
            objectName: "speakers-note"
            visible: root.model.speakersDetect
            x: 16
            width: parent.width - 32
            topPadding: 14
            bottomPadding: 14
            text: "Works best with up to about six voices. If the number comes out wrong you can set it after the transcript is ready, without transcribing again."
            font: Theme.font(Theme.Subheadline)
            color: Theme.secondaryText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
    Item { width: 1; height: 16 }
    Card {
        width: parent.width
        ChoiceRow {
            objectName: "conversation-folder"
            title: "Folder"
            value: root.model.folderValue
            valueIsAccent: root.model.folderIsChoose
            onClicked: root.model.chooseFolder()
        }
        CardDivider {}
        ChoiceRow {
            objectName: "conversation-language"
            title: "Language spoken"
            value: root.model.languageValue
            onClicked: root.model.chooseLanguage()
        }
        CardDivider {}
        Item {
            width: parent.width
            height: 52
            Text {
                id: nameLabel
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: "Name"
                font: Theme.font(Theme.Body)
                color: Theme.text
                textFormat: Text.PlainText
            }
            TextField {
                objectName: "conversation-name"
                anchors.left: nameLabel.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.title
                placeholderText: "Optional"
                horizontalAlignment: TextInput.AlignRight
                color: Theme.secondaryText
                background: Item {}
                onTextEdited: root.model.title = text
            }
        }
    }

    bar: FlowBottomBar {
        Column {
            width: Math.min(parent.width, 640)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Text {
                width: parent.width
                text: "Tell the people you are recording. Tolva shows that it is recording for as long as it does."
                font: Theme.font(Theme.Footnote)
                color: Theme.secondaryText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            PrimaryButton {
                objectName: "conversation-start"
                width: parent.width
                text: "Start recording"
                enabled: root.model.canStart
                opacity: enabled ? 1 : 0.45
                onClicked: root.model.start()
            }
        }
    }
}

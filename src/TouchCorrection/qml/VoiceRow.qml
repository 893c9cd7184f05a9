import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.TouchCorrection

// One voice: its mark, its name field, how long it spoke, a sample to play,
// and the note when it may be the same person as another voice.
Column {
    id: root
    required property SpeakersScreenModel screen
    required property var modelData
    required property int index
    spacing: 6

    CardDivider { width: parent.width; visible: root.index > 0 }
    Row {
        x: 16
        width: parent.width - 24
        spacing: 12
        height: 52
        SpeakerMarker {
            anchors.verticalCenter: parent.verticalCenter
            speaker: root.modelData.styleIndex
            size: 10
        }
        TextField {
            id: field
            objectName: "voice-name-" + root.index
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 10 - 12 - time.width - 12 - 44 - 12
            text: root.modelData.name
            placeholderText: root.modelData.placeholder
            placeholderTextColor: Theme.secondaryText
            color: Theme.text
            font: Theme.font(Theme.Body, Font.Medium)
            background: null
            inputMethodHints: Qt.ImhNoPredictiveText
            Accessible.name: root.modelData.fieldLabel
            onTextEdited: root.screen.type(root.index, text)
            onAccepted: root.screen.commitName(root.index)
            onActiveFocusChanged: activeFocus ? root.screen.focus(root.index) : root.screen.blur(root.index)
        }
        Rectangle {
            id: time
            objectName: "voice-time-" + root.index
            anchors.verticalCenter: parent.verticalCenter
            width: timeText.implicitWidth + (root.modelData.hasLittleSpeech ? 16 : 0)
            height: timeText.implicitHeight + 6
            radius: 8
            color: root.modelData.hasLittleSpeech ? Theme.cautionFill : "transparent"
            Text {
                id: timeText
                anchors.centerIn: parent
                text: root.modelData.speakingTime
                font: root.modelData.hasLittleSpeech ? Theme.font(Theme.Footnote, Font.DemiBold) : Theme.font(Theme.Subheadline)
                color: root.modelData.hasLittleSpeech ? Theme.cautionText : Theme.secondaryText
                textFormat: Text.PlainText
            }
        }
        AbstractButton {
            objectName: "voice-play-" + root.index
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            Accessible.name: root.modelData.playLabel
            // Playing leaves a name being typed focused and uncommitted.
            focusPolicy: Qt.NoFocus
            onClicked: root.screen.playSample(root.index)
            contentItem: Item {
                Rectangle {
                    anchors.centerIn: parent
                    width: 26
                    height: 26
                    radius: 13
                    color: "transparent"
                    border.color: Theme.accent
                    border.width: 2
                }
            }
        }
    }
    Rectangle {
        objectName: "same-voice-" + root.index
        x: 16
        width: parent.width - 24
        height: Math.max(44, sameText.implicitHeight + 16)
        visible: root.modelData.sameVoiceNote.length > 0
        radius: 12
        color: Theme.cautionFill
        Text {
            id: sameText
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 12 - joinButton.width - 12
            text: root.modelData.sameVoiceNote
            font: Theme.font(Theme.Subheadline)
            color: Theme.text
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        TextLink {
            id: joinButton
            objectName: "same-voice-join-" + root.index
            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
            text: root.screen.text("Join")
            textColor: Theme.cautionText
            onClicked: root.screen.suggestJoin(root.index)
        }
    }
    Item { width: 1; height: root.modelData.sameVoiceNote.length > 0 ? 6 : 0 }
}

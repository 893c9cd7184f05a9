import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.LibraryWindow

// One speaker: its marker, then its name in a field (or the role's words),
// and how long it speaks. An unnamed numbered speaker is offered a field in
// place of the time. Return or leaving the field sends a changed name.
Item {
    id: root
    required property var speaker
    required property RecordingInspecting inspector
    implicitHeight: 44

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 8
        SpeakerMarker { speaker: root.speaker.styleIndex; size: 9 }
        Text {
            visible: !root.speaker.hasName
            text: root.speaker.label
            color: Theme.text
            font: Theme.font(Theme.Body)
            textFormat: Text.PlainText
        }
        Item { Layout.fillWidth: !root.speaker.hasName; Layout.minimumWidth: 8; visible: !root.speaker.hasName }
        TextField {
            id: field
            objectName: "speakerName-" + root.speaker.id
            visible: root.speaker.offersField
            Layout.fillWidth: root.speaker.hasName
            Layout.maximumWidth: root.speaker.hasName ? 10000 : 120
            placeholderText: root.speaker.hasName ? "" : qsTr("Name…")
            color: Theme.text
            placeholderTextColor: Theme.secondaryText
            font: Theme.font(Theme.Body)
            background: null
            Accessible.name: qsTr("Name")
            Component.onCompleted: text = root.speaker.name
            onAccepted: root.inspector.commitName(root.speaker.id, text)
            onActiveFocusChanged: if (!activeFocus) root.inspector.commitName(root.speaker.id, text)
            Connections {
                target: root
                function onSpeakerChanged() { if (!field.activeFocus) field.text = root.speaker.name }
            }
        }
        Text {
            visible: root.speaker.showsTime
            text: root.speaker.timeText
            color: Theme.secondaryText
            font: Theme.font(Theme.Body)
            textFormat: Text.PlainText
        }
    }
}

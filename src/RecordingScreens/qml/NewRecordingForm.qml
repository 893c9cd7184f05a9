import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.RecordingScreens

// The set-up of a new recording: what to record, from where, the choices
// about it, the consent note and the two buttons.
ColumnLayout {
    id: root
    required property RecordingScreenModel model
    readonly property var form: model.form
    spacing: 16

    Text {
        text: qsTr("New Recording")
        font.pixelSize: 20; font.bold: true
        color: Theme.text
        Accessible.role: Accessible.Heading
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        FieldCaption { text: qsTr("What to record") }
        Repeater {
            model: root.form.sources
            SourceCard {
                required property var modelData
                required property int index
                objectName: "source_" + index
                Layout.fillWidth: true
                title: modelData.title
                detail: modelData.detail
                isChosen: modelData.isChosen
                onClicked: root.model.chooseSource(index)
            }
        }
    }

    SourceSettingsBox { Layout.fillWidth: true; model: root.model }
    ChoicesGrid { Layout.fillWidth: true; model: root.model }

    Rectangle { Layout.fillWidth: true; Layout.topMargin: 12; implicitHeight: 1; color: Theme.hairline }
    Text {
        objectName: "consentNote"
        Layout.fillWidth: true
        text: root.form.consentNote
        font.pixelSize: 13
        color: Theme.secondaryText
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    Text {
        objectName: "startFailure"
        visible: text.length > 0
        text: root.form.failure
        font.pixelSize: 13
        color: Theme.danger
        textFormat: Text.PlainText
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Item { Layout.fillWidth: true }
        SecondaryButton { objectName: "cancelButton"; text: qsTr("Cancel"); onClicked: root.model.cancel() }
        PrimaryButton {
            objectName: "startButton"
            text: qsTr("Start Recording")
            enabled: root.form.canStart
            opacity: enabled ? 1 : 0.45
            onClicked: root.model.start()
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.RecordingScreens

// The settings of the chosen source: whose sound, which microphone, what
// is playing now, and advice about the headset and the speakers.
Rectangle {
    id: root
    required property RecordingScreenModel model
    readonly property var form: model.form
    implicitHeight: column.implicitHeight + 24
    radius: 10
    color: Theme.background
    visible: column.visibleChildren.length > 0

    ColumnLayout {
        id: column
        x: 14; y: 12
        width: root.width - 28
        spacing: 10

        RowLayout {
            visible: root.form.showsSoundFrom
            Layout.fillWidth: true
            Text { text: qsTr("Sound from"); color: Theme.text; font: Theme.font(Theme.Body) }
            Item { Layout.fillWidth: true }
            FormPicker {
                objectName: "soundFrom"
                implicitWidth: 280
                labels: root.form.soundFrom.labels
                index: root.form.soundFrom.index
                Accessible.name: qsTr("Sound from")
                onChosen: (index) => root.model.chooseSoundFrom(index)
            }
        }
        RowLayout {
            visible: root.form.showsMicrophone
            Layout.fillWidth: true
            Text { text: qsTr("Microphone"); color: Theme.text; font: Theme.font(Theme.Body) }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "noMicrophone"
                visible: root.form.noMicrophone.length > 0
                text: root.form.noMicrophone
                color: Theme.cautionText
            }
            FormPicker {
                objectName: "microphone"
                visible: root.form.noMicrophone.length === 0
                implicitWidth: 280
                labels: root.form.microphone.labels
                index: root.form.microphone.index
                Accessible.name: qsTr("Microphone")
                onChosen: (index) => root.model.chooseMicrophone(index)
            }
        }
        Text {
            objectName: "soundNote"
            visible: text.length > 0
            Layout.fillWidth: true
            text: root.form.soundNote
            font.pixelSize: 13
            color: Theme.secondaryText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Advice {
            objectName: "bluetoothAdvice"
            visible: text.length > 0
            Layout.fillWidth: true
            systemImage: "headphones"
            text: root.form.bluetoothAdvice
            SecondaryButton {
                objectName: "useBuiltInMicrophone"
                visible: root.form.offersBuiltInMicrophone
                implicitHeight: 32
                text: qsTr("Use This Computer\u2019s Microphone")
                onClicked: root.model.useBuiltInMicrophone()
            }
        }
        Advice {
            objectName: "speakerAdvice"
            visible: text.length > 0
            Layout.fillWidth: true
            systemImage: "headphones"
            text: root.form.speakerAdvice
        }
    }
}

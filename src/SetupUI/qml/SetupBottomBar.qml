import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SetupUI
import Tolva.SettingsUI

// The buttons of the current step, under the scrolling content.
StepBar {
    id: root
    required property SetupModel model
    readonly property int step: root.model.step
    readonly property var security: root.model.securityRows
    readonly property var voice: root.model.voiceView
    visible: root.step !== 3

    PrimaryButton {
        objectName: "setup-continue"
        Layout.fillWidth: true
        visible: root.step <= 2
        text: root.step === 2 ? root.security.buttonTitle : TolvaUIStrings.text("Continue")
        enabled: root.step !== 2 || root.security.buttonEnabled
        opacity: SettingsKit.dimmedOpacity(enabled)
        onClicked: root.model.next()
    }

    Repeater {
        model: root.step === 4 ? root.model.downloadButtons : []
        Loader {
            required property var modelData
            Layout.fillWidth: true
            sourceComponent: modelData.look === "primary" ? primary : modelData.look === "secondary" ? secondary : plain
            Component {
                id: primary
                PrimaryButton {
                    objectName: "download-" + modelData.action
                    text: modelData.title
                    enabled: modelData.enabled
                    opacity: SettingsKit.dimmedOpacity(enabled)
                    onClicked: root.model.act(modelData.action)
                }
            }
            Component {
                id: secondary
                SecondaryButton {
                    objectName: "download-" + modelData.action
                    text: modelData.title
                    onClicked: root.model.act(modelData.action)
                }
            }
            Component {
                id: plain
                TextButton {
                    objectName: "download-" + modelData.action
                    text: modelData.title
                    color: Theme.secondaryText
                    onClicked: root.model.act(modelData.action)
                }
            }
        }
    }

    PrimaryButton {
        objectName: "preparation-start"
        Layout.fillWidth: true
        visible: root.step === 5 && root.model.preparationView.button.length > 0
        text: root.model.preparationView.button
        onClicked: root.model.startPreparation()
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: root.step === 6
        spacing: 4
        RecordButton {
            objectName: "voice-record"
            Layout.alignment: Qt.AlignHCenter
            isRecording: root.voice.isRecording
            isSaving: root.voice.isSaving
            label: root.voice.recordLabel
            onClicked: root.model.pressRecord()
        }
        Text {
            objectName: "voice-caption"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.voice.caption
            font: Theme.font(Theme.Footnote)
            color: Theme.secondaryText
        }
        TextButton {
            objectName: "voice-skip"
            Layout.fillWidth: true
            enabled: !root.voice.isSaving
            text: root.voice.skipTitle
            onClicked: root.model.skipVoiceSample()
        }
    }

    PrimaryButton {
        objectName: "setup-start"
        Layout.fillWidth: true
        visible: root.step === 7
        text: TolvaUIStrings.text("Start")
        onClicked: root.model.finish()
    }
}

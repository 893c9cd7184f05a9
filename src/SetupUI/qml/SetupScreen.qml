import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SetupUI
import Tolva.SettingsUI
import Tolva.LanguagesUI

// First-run setup: one step of the setup model at a time in one frame (top
// bar, step bars, hero and title, the step's content and its bar of
// buttons), or the device-not-supported screen when the device cannot
// transcribe. Every decision is the model's; this view binds and forwards.
Rectangle {
    id: root
    required property SetupModel model
    property QtObject sample
    color: Theme.background

    Component.onCompleted: root.model.refreshSecurity()

    SettingsScreen {
        id: frame
        anchors.fill: parent
        visible: !root.model.notSupported
        showsBackdrop: true
        scrollTarget: root.model.scrollTarget

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            SetupTopBar { Layout.fillWidth: true; model: root.model }
            SetupStepBars {
                Layout.fillWidth: true
                Layout.topMargin: 2
                Layout.bottomMargin: 18
                visible: root.model.stepCount > 0
                done: root.model.stepIndex
                total: root.model.stepCount
            }
            SetupStepContent { Layout.fillWidth: true; model: root.model }
        }

        bar: SetupBottomBar { width: frame.width; model: root.model }
    }

    Loader {
        anchors.fill: parent
        active: !!root.model.notSupported
        sourceComponent: DeviceNotSupportedScreen { model: root.model.notSupported }
    }
    Loader {
        anchors.fill: parent
        active: !!root.model.transcribingDevices
        sourceComponent: TranscribingDevicesScreen { model: root.model.transcribingDevices }
    }
    SetupDiagnosticsSheet { anchors.fill: parent; model: root.model }
}

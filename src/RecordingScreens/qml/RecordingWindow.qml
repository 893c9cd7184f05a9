import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.RecordingScreens

// The floating window of a running recording, always on the night palette:
// status, clock, one meter per track, cautions, the three controls.
Rectangle {
    id: root
    required property RecordingScreenModel model
    readonly property var view: model.window
    color: Theme.night.background
    implicitWidth: 380
    implicitHeight: column.implicitHeight + 40

    ColumnLayout {
        id: column
        x: 20; y: 20
        width: root.width - 40
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Rectangle { implicitWidth: 12; implicitHeight: 12; radius: 6; color: root.view.pausedLook ? Theme.night.cautionText : Theme.night.danger }
            Text {
                objectName: "status"
                text: root.view.status
                font.weight: Font.DemiBold
                color: root.view.pausedLook ? Theme.night.cautionText : Theme.night.dangerText
            }
            Item { Layout.fillWidth: true }
            Text { objectName: "modeAndLanguage"; text: root.view.modeAndLanguage; color: Theme.night.secondaryText }
        }

        Text {
            objectName: "clock"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            LayoutMirroring.enabled: false
            text: root.view.clock
            font.pixelSize: 52; font.weight: Font.DemiBold
            color: Theme.night.text
            Accessible.name: qsTr("Recording time")
            Accessible.description: text
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: meters.implicitHeight + 28
            radius: 12
            color: Theme.night.surface
            border.width: 1
            border.color: Theme.night.hairline
            ColumnLayout {
                id: meters
                x: 14; y: 14
                width: parent.width - 28
                spacing: 12
                LevelMeter { objectName: "microphoneMeter"; Layout.fillWidth: true; meter: root.view.microphone }
                LevelMeter { objectName: "systemMeter"; Layout.fillWidth: true; meter: root.view.systemSound; barColor: RecordingColors.systemSoundLevel }
            }
        }

        NightNote { objectName: "noSoundNote"; Layout.fillWidth: true; systemImage: "exclamationmark.circle"; text: root.view.noSoundNote }
        NightNote { objectName: "otherSoundsNote"; Layout.fillWidth: true; text: root.view.otherSoundsNote }

        // Three equal shares of the row.
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            NightButton { objectName: "markButton"; Layout.fillWidth: true; Layout.preferredWidth: 1; text: qsTr("Mark Moment"); enabled: root.view.canMark; onClicked: root.model.markMoment() }
            NightButton { objectName: "pauseButton"; Layout.fillWidth: true; Layout.preferredWidth: 1; text: root.view.pauseTitle; enabled: root.view.canPauseOrResume; onClicked: root.model.pauseOrResume() }
            NightButton {
                objectName: "finishButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                isFinish: true
                text: root.view.isSaving ? "" : qsTr("Finish")
                enabled: root.view.canFinish
                onClicked: root.model.finish()
                BusyIndicator { anchors.centerIn: parent; visible: root.view.isSaving; running: visible; implicitWidth: 20; implicitHeight: 20 }
            }
        }

        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("This window stays on top. Closing it does not stop the recording; the tray item does.")
            font.pixelSize: 12
            color: Theme.night.secondaryText
            wrapMode: Text.Wrap
        }
    }
}

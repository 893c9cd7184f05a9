import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.SyncUI

// What to sync for a new library, with the storage it would take.
SettingsScreen {
    id: root
    required property SyncTurnOnModel model

    HeadButton { objectName: "stepBack"; isBack: true; Layout.topMargin: 8; onClicked: root.model.goBack() }
    ScreenTitle { Layout.fillWidth: true; text: TolvaUIStrings.text("What to sync") }
    Card {
        Layout.fillWidth: true
        RadioRow {
            objectName: "contentRecordings"
            width: parent.width
            title: TolvaUIStrings.text("Recordings and transcripts")
            detail: root.model.recordingsAndTranscriptsDetail
            isSelected: root.model.syncsSound
            onClicked: root.model.syncsSound = true
        }
        CardDivider { width: parent.width }
        RadioRow {
            objectName: "contentTranscripts"
            width: parent.width
            title: TolvaUIStrings.text("Transcripts only")
            detail: root.model.transcriptsOnlyDetail
            isSelected: !root.model.syncsSound
            onClicked: root.model.syncsSound = false
        }
    }
    MobileDataSwitch {
        Layout.fillWidth: true
        visible: root.model.syncsSound
        isOn: root.model.sendsSoundOverMobileData
        onToggled: (on) => root.model.sendsSoundOverMobileData = on
    }
    Note {
        Layout.fillWidth: true
        systemImage: "person.crop.circle"
        text: TolvaUIStrings.text("Your settings and your voice sample come along, so a new device is ready without setting up again.")
    }
    Note {
        Layout.fillWidth: true
        systemImage: "key"
        text: TolvaUIStrings.text("Your key travels between your devices through iCloud Keychain, when it is on. Next you get a recovery key, in case you ever lose all your devices.")
    }
    ProblemLine { objectName: "stepFailure"; Layout.fillWidth: true; visible: text.length > 0; text: root.model.failureText }

    bar: StepBar {
        width: root.width
        BarNote { text: TolvaUIStrings.text("Language packs are downloaded on each device and are not synced.") }
        PrimaryButton {
            objectName: "continueButton"
            Layout.fillWidth: true
            enabled: !root.model.isWorking
            text: TolvaUIStrings.text("Continue")
            onClicked: root.model.startLibrary()
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.SyncUI

// The offer to turn sync on: what it does, and the search for a library.
SettingsScreen {
    id: root
    required property SyncTurnOnModel model

    HeroSymbol { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 24; systemName: "lock.icloud"; size: 72 }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        ScreenTitle { Layout.fillWidth: true; text: TolvaUIStrings.text("Keep your library on all your devices") }
        Paragraph { Layout.fillWidth: true; isSecondary: true; text: TolvaUIStrings.text("iCloud sync backs up your recordings and transcripts and shows them on your other iPhones, iPads and Macs.") }
    }
    Card {
        Layout.fillWidth: true
        Column {
            x: 16
            width: parent.width - 32
            topPadding: 2
            bottomPadding: 2
            IconPoint {
                objectName: "offerEncrypted"
                width: parent.width
                systemImage: "lock"
                title: root.model.encryptedBeforeLeavingText
                detail: TolvaUIStrings.text("The key is held only by your devices. Apple stores the data and cannot read it. Pellamy never receives it.")
            }
            CardDivider { width: parent.width }
            IconPoint {
                width: parent.width
                systemImage: "waveform"
                title: TolvaUIStrings.text("Transcription stays on your devices")
                detail: TolvaUIStrings.text("iCloud only stores and carries. Nothing is processed there.")
            }
            CardDivider { width: parent.width }
            IconPoint {
                width: parent.width
                systemImage: "externaldrive"
                title: TolvaUIStrings.text("Uses your iCloud storage")
                detail: TolvaUIStrings.text("Transcripts are small. Sound is large, and you can leave it out.")
            }
            CardDivider { width: parent.width }
            IconPoint {
                width: parent.width
                systemImage: "trash"
                title: TolvaUIStrings.text("Deleting deletes everywhere")
                detail: TolvaUIStrings.text("What you delete here is removed from iCloud and from your other devices.")
            }
        }
    }
    PatientFilesNote {
        Layout.fillWidth: true
        visible: root.model.mentionsPatientFiles
        text: root.model.patientFilesText
    }
    ProblemLine { objectName: "stepFailure"; Layout.fillWidth: true; visible: text.length > 0; text: root.model.failureText }

    bar: StepBar {
        width: root.width
        BarNote { objectName: "offerBarNote"; text: root.model.nothingLeavesUntilOnText }
        PrimaryButton {
            objectName: "turnOnButton"
            Layout.fillWidth: true
            enabled: !root.model.isWorking
            text: TolvaUIStrings.text("Turn on iCloud sync")
            onClicked: root.model.lookForLibrary()
        }
        SyncButton {
            objectName: "notNowButton"
            Layout.alignment: Qt.AlignHCenter
            text: TolvaUIStrings.text("Not now")
            onClicked: root.model.notNow()
        }
    }
}

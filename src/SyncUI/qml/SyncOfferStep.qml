import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SyncUI

// The offer to turn sync on: what it does, and the search for a library.
StepFrame {
    id: root
    required property SyncTurnOnModel model

    HeroSymbol { Layout.alignment: Qt.AlignHCenter; systemName: "lock.icloud"; size: 72 }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        StepTitle { text: TolvaUIStrings.text("Keep your library on all your devices") }
        StepParagraph { text: TolvaUIStrings.text("iCloud sync backs up your recordings and transcripts and shows them on your other iPhones, iPads and Macs.") }
    }
    Card {
        Layout.fillWidth: true
        Column {
            x: 16
            width: parent.width - 32
            topPadding: 2
            bottomPadding: 2
            IconPointRow {
                objectName: "offerEncrypted"
                width: parent.width; height: implicitHeight + 24
                systemImage: "lock"
                title: root.model.encryptedBeforeLeavingText
                detail: TolvaUIStrings.text("The key is held only by your devices. Apple stores the data and cannot read it. Pellamy never receives it.")
            }
            CardDivider { width: parent.width }
            IconPointRow {
                width: parent.width; height: implicitHeight + 24
                systemImage: "waveform"
                title: TolvaUIStrings.text("Transcription stays on your devices")
                detail: TolvaUIStrings.text("iCloud only stores and carries. Nothing is processed there.")
            }
            CardDivider { width: parent.width }
            IconPointRow {
                width: parent.width; height: implicitHeight + 24
                systemImage: "externaldrive"
                title: TolvaUIStrings.text("Uses your iCloud storage")
                detail: TolvaUIStrings.text("Transcripts are small. Sound is large, and you can leave it out.")
            }
            CardDivider { width: parent.width }
            IconPointRow {
                width: parent.width; height: implicitHeight + 24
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
    ProblemText { objectName: "stepFailure"; text: root.model.failureText }

    bar: [
        BarNote { objectName: "offerBarNote"; text: root.model.nothingLeavesUntilOnText },
        PrimaryButton {
            objectName: "turnOnButton"
            Layout.fillWidth: true
            enabled: !root.model.isWorking
            text: TolvaUIStrings.text("Turn on iCloud sync")
            onClicked: root.model.lookForLibrary()
        },
        SyncButton {
            objectName: "notNowButton"
            Layout.alignment: Qt.AlignHCenter
            text: TolvaUIStrings.text("Not now")
            onClicked: root.model.notNow()
        }
    ]
}

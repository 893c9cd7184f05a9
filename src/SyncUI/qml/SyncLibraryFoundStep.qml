import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.SyncUI

// A library is in iCloud and its key is here: bring it, or start empty.
SettingsScreen {
    id: root
    required property SyncTurnOnModel model

    HeroSymbol { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 24; systemName: "icloud.and.arrow.down"; size: 72 }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        ScreenTitle { Layout.fillWidth: true; text: TolvaUIStrings.text("Your Tolva library is in iCloud") }
        Paragraph { Layout.fillWidth: true; isSecondary: true; objectName: "bringLibraryText"; text: root.model.bringLibraryHereText }
    }
    Card {
        Layout.fillWidth: true
        visible: root.model.hasLibrary
        ValueRow {
            width: parent.width
            title: TolvaUIStrings.text("Recordings")
            Text { objectName: "librarySize"; text: root.model.librarySizeText; font: Theme.font(Theme.Body); color: Theme.secondaryText }
        }
        CardDivider { width: parent.width; visible: lastChange.visible }
        ValueRow {
            id: lastChange
            objectName: "lastChangeRow"
            width: parent.width
            visible: root.model.lastChangeText.length > 0
            title: TolvaUIStrings.text("Last change")
            Text {
                objectName: "lastChange"
                text: root.model.lastChangeText
                font: Theme.font(Theme.Body)
                color: Theme.secondaryText
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
            }
        }
        CardDivider { width: parent.width }
        ValueRow {
            width: parent.width
            title: TolvaUIStrings.text("Key")
            Text { objectName: "keyFound"; text: root.model.foundOnThisDeviceText; font: Theme.font(Theme.Body, Font.DemiBold); color: Theme.accent }
        }
    }
    Paragraph { Layout.fillWidth: true; isSecondary: true; text: TolvaUIStrings.text("Transcripts arrive first, in about a minute. Sound is downloaded when you play a recording, so it takes no space until then. Your settings and voice sample come too.") }
    ProblemLine { objectName: "stepFailure"; Layout.fillWidth: true; visible: text.length > 0; text: root.model.failureText }

    bar: StepBar {
        width: root.width
        PrimaryButton {
            objectName: "bringLibraryButton"
            Layout.fillWidth: true
            enabled: !root.model.isWorking
            text: TolvaUIStrings.text("Bring my library here")
            onClicked: root.model.joinWithKeyOnDevice()
        }
        SyncButton {
            objectName: "startEmptyButton"
            Layout.alignment: Qt.AlignHCenter
            text: root.model.startEmptyText
            onClicked: root.model.continueWithoutSync()
        }
    }
}

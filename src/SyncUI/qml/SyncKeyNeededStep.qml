import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.SyncUI

// A library is in iCloud but its key is not here: pair, type the recovery
// key, check again, or use this device without sync.
SettingsScreen {
    id: root
    required property SyncTurnOnModel model

    ScreenTitle { Layout.fillWidth: true; Layout.topMargin: 24; objectName: "needsKeyTitle"; text: root.model.needsKeyText }
    Paragraph { Layout.fillWidth: true; isSecondary: true; text: root.model.keyNotReachedText }
    Card {
        Layout.fillWidth: true
        KeyChoiceRow {
            objectName: "scanChoice"
            width: parent.width
            systemImage: "qrcode.viewfinder"
            text: TolvaUIStrings.text("Scan from another device")
            detail: TolvaUIStrings.text("On a device that already has your library, open Settings, iCloud sync, Add a device with a code. The two devices then scan a code from each other.")
            onClicked: root.model.startPairing()
        }
        CardDivider { width: parent.width }
        KeyChoiceRow {
            objectName: "typeKeyChoice"
            width: parent.width
            systemImage: "key"
            text: TolvaUIStrings.text("Type the recovery key")
            detail: TolvaUIStrings.text("The 32 letters and digits you saved when you turned sync on.")
            onClicked: root.model.showRecoveryKeyEntry()
        }
        CardDivider { width: parent.width }
        KeyChoiceRow {
            objectName: "checkAgainChoice"
            width: parent.width
            enabled: !root.model.isWorking
            systemImage: "arrow.clockwise"
            text: TolvaUIStrings.text("Check again")
            detail: TolvaUIStrings.text("After turning on Passwords & Keychain in iCloud settings, the key arrives by itself within a few minutes.")
            onClicked: root.model.checkForKey()
        }
    }
    ProblemLine {
        objectName: "keyNotArrived"
        Layout.fillWidth: true
        visible: text.length > 0
        text: root.model.keyNotArrivedYet ? TolvaUIStrings.text("The key has not arrived yet. Give it a few minutes, then check again.") : ""
    }
    ProblemLine { objectName: "stepFailure"; Layout.fillWidth: true; visible: text.length > 0; text: root.model.failureText }
    Paragraph { Layout.fillWidth: true; isSecondary: true; text: root.model.withoutKeyText }

    bar: StepBar {
        width: root.width
        SyncButton {
            objectName: "useWithoutSyncButton"
            Layout.alignment: Qt.AlignHCenter
            text: root.model.useWithoutSyncText
            onClicked: root.model.continueWithoutSync()
        }
    }
}

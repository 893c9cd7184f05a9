import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SyncUI

// Deleting everything with sync on: everywhere or on this device only, with
// the failure of the last attempt while it stays open.
SyncPanel {
    id: root
    required property SyncModel model
    shown: root.model.isChoosingDeletionScope
    panelName: "deleteSheet"

    ColumnLayout {
        x: 20; y: 20
        width: parent.width - 40
        spacing: 12
        Text {
            Layout.fillWidth: true
            text: TolvaUIStrings.text("Delete all recordings and transcripts")
            font: Theme.font(Theme.Headline)
            color: Theme.text
            wrapMode: Text.Wrap
        }
        ChoicePair {
            Layout.fillWidth: true
            namePrefix: "deleteScope"
            firstText: TolvaUIStrings.text("Everywhere")
            secondText: root.model.thisDeviceOnlyText
            firstChosen: root.model.deletesEverywhere
            onChosen: (first) => root.model.deletesEverywhere = first
        }
        Text {
            objectName: "deleteFailure"
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.model.failureText
            font: Theme.font(Theme.Subheadline)
            color: Theme.danger
            wrapMode: Text.Wrap
        }
        PrimaryButton {
            objectName: "deleteConfirm"
            Layout.fillWidth: true
            enabled: !root.model.isWorking
            text: TolvaUIStrings.text("Delete")
            palette.button: Theme.danger
            onClicked: root.model.deleteEverything()
        }
        SecondaryButton {
            objectName: "deleteCancel"
            Layout.fillWidth: true
            text: TolvaUIStrings.text("Cancel")
            onClicked: root.model.isChoosingDeletionScope = false
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SyncUI

// "Turn off iCloud sync?": keep the copy in iCloud, remove it, or cancel.
// Every answer closes the dialog; the two turn-offs then ask the model.
SyncPanel {
    id: root
    required property SyncModel model
    shown: root.model.isConfirmingTurnOff
    panelName: "turnOffDialog"

    ColumnLayout {
        x: 20; y: 20
        width: parent.width - 40
        spacing: 12
        Text {
            Layout.fillWidth: true
            text: TolvaUIStrings.text("Turn off iCloud sync?")
            font: Theme.font(Theme.Headline)
            color: Theme.text
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "turnOffMessage"
            Layout.fillWidth: true
            text: root.model.turnOffMessageText
            font: Theme.font(Theme.Subheadline)
            color: Theme.secondaryText
            wrapMode: Text.Wrap
        }
        SecondaryButton {
            objectName: "turnOffKeep"
            Layout.fillWidth: true
            text: TolvaUIStrings.text("Turn off, keep the copy in iCloud")
            onClicked: {
                root.model.isConfirmingTurnOff = false
                root.model.turnOff(false)
            }
        }
        DestructiveButton {
            objectName: "turnOffRemove"
            Layout.fillWidth: true
            text: TolvaUIStrings.text("Turn off and remove it from iCloud")
            onClicked: {
                root.model.isConfirmingTurnOff = false
                root.model.turnOff(true)
            }
        }
        SecondaryButton {
            objectName: "turnOffCancel"
            Layout.fillWidth: true
            text: TolvaUIStrings.text("Cancel")
            onClicked: root.model.isConfirmingTurnOff = false
        }
    }
}

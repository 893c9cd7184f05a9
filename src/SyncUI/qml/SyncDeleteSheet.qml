import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.SyncUI

// Deleting everything. With sync on the user chooses how far it reaches;
// once sync is off it is a plain confirmation for this device. The failure
// of the last attempt shows while the sheet stays open.
SyncPanel {
    id: root
    required property SyncModel model
    readonly property var words: root.model.deletionSheet
    shown: root.model.isChoosingDeletionScope
    panelName: "deleteSheet"

    ColumnLayout {
        x: 20; y: 20
        width: parent.width - 40
        spacing: 12
        ScreenTitle { objectName: "deleteTitle"; Layout.fillWidth: true; text: root.words.title }
        Paragraph { objectName: "deleteMessage"; Layout.fillWidth: true; isSecondary: true; text: root.words.message }
        Card {
            Layout.fillWidth: true
            visible: root.model.asksDeletionScope
            RadioRow {
                objectName: "deleteScopeEverywhere"
                title: TolvaUIStrings.text("On all my devices and in iCloud")
                detail: root.words.everywhereDetail
                tint: Theme.danger
                isSelected: root.model.deletesEverywhere
                onClicked: root.model.deletesEverywhere = true
            }
            CardDivider { width: parent.width }
            RadioRow {
                objectName: "deleteScopeThisDevice"
                title: root.words.thisDeviceTitle
                detail: root.words.thisDeviceDetail
                tint: Theme.danger
                isSelected: !root.model.deletesEverywhere
                onClicked: root.model.deletesEverywhere = false
            }
        }
        Note {
            objectName: "deleteWarning"
            Layout.fillWidth: true
            visible: text.length > 0
            tone: ControlLooks.Caution
            systemImage: "exclamationmark.triangle"
            text: root.words.warning
        }
        ProblemLine {
            objectName: "deleteFailure"
            Layout.fillWidth: true
            visible: root.model.failureText.length > 0
            text: root.model.failureText
        }
        Footnote { objectName: "deleteAuthentication"; Layout.fillWidth: true; text: root.words.authentication }
        DestructiveButton {
            objectName: "deleteConfirm"
            Layout.fillWidth: true
            enabled: !root.model.isWorking
            text: root.words.deleteTitle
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

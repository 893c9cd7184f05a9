import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SetupUI
import Tolva.SettingsUI

// The one-time preparation of the model: its progress or running time, what
// it is, and a warning when it takes longer than usual.
ColumnLayout {
    id: root
    required property SetupModel model
    readonly property var view: root.model.preparationView
    spacing: 0

    SetupChecklist { Layout.fillWidth: true; Layout.bottomMargin: 16; items: root.model.checklist }
    ColumnLayout {
        Layout.fillWidth: true
        visible: !root.view.failed
        spacing: 0
        Paragraph {
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            isSecondary: true
            text: TolvaUIStrings.text("The computer is preparing the model for its own processor. This can take several minutes.")
        }
        Card {
            Layout.fillWidth: true
            Layout.bottomMargin: 14
            ColumnLayout {
                x: 16
                width: parent.width - 32
                spacing: 6
                Item { implicitHeight: 10 }
                SettingsProgressBar {
                    objectName: "preparation-bar"
                    Layout.fillWidth: true
                    fraction: root.view.fraction
                    label: TolvaUIStrings.text("Preparation progress")
                }
                Text {
                    objectName: "preparation-status"
                    text: root.view.status
                    font: Theme.font(Theme.Footnote)
                    color: Theme.secondaryText
                }
                Item { implicitHeight: 10 }
            }
        }
        Note {
            Layout.fillWidth: true
            tone: ControlLooks.Calm
            systemImage: "clock"
            text: TolvaUIStrings.text("This happens once. It will not happen again unless the system is updated. It usually takes a few minutes, and the bar does not show how far it is.")
        }
        Footnote {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: TolvaUIStrings.text("You can use other apps meanwhile. The preparation goes on while Tolva is open.")
        }
        Note {
            objectName: "preparation-slow"
            Layout.fillWidth: true
            Layout.topMargin: 14
            visible: root.view.showsWarning
            tone: ControlLooks.Caution
            systemImage: "hourglass"
            text: TolvaUIStrings.text("This is taking longer than usual. Keep Tolva open. If it does not finish in a few more minutes, quit Tolva and open it again: the language pack is kept, and only the preparation starts again.")
        }
    }
    Note {
        objectName: "preparation-failed"
        Layout.fillWidth: true
        visible: root.view.failed
        tone: ControlLooks.Caution
        systemImage: "exclamationmark.triangle"
        text: TolvaUIStrings.text("The preparation did not finish. The language pack is still on the computer, so nothing has to be downloaded again. Try again.")
    }
    SetupDiagnosticsOffer { Layout.fillWidth: true; model: root.model }
}

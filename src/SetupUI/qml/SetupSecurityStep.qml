import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SetupUI
import Tolva.SettingsUI

// Whether this computer protects its data with a password: why it is needed,
// the password and biometric rows, and a note on what is missing.
ColumnLayout {
    id: root
    required property SetupModel model
    readonly property var rows: root.model.securityRows
    spacing: 14

    Paragraph {
        objectName: "security-paragraph"
        Layout.fillWidth: true
        isSecondary: true
        text: root.rows.paragraph
    }
    Card {
        Layout.fillWidth: true
        ValueRow {
            width: parent.width
            title: root.rows.passwordTitle
            Text {
                objectName: "security-password"
                visible: root.rows.passwordState !== 1
                text: root.rows.passwordValue
                font: Theme.font(Theme.Body, root.rows.passwordState === 2 ? Font.Medium : Font.Normal)
                color: root.rows.passwordState === 2 ? Theme.danger : Theme.secondaryText
            }
            ConfirmedLabel { objectName: "security-password-set"; visible: root.rows.passwordState === 1; text: root.rows.passwordValue }
        }
        CardDivider { width: parent.width; visible: root.rows.biometryTitle.length > 0 }
        ValueRow {
            objectName: "security-biometry"
            width: parent.width
            visible: root.rows.biometryTitle.length > 0
            title: root.rows.biometryTitle
            Text {
                visible: !root.rows.biometryReady
                text: root.rows.biometryValue
                font: Theme.font(Theme.Body)
                color: Theme.secondaryText
            }
            ConfirmedLabel { visible: root.rows.biometryReady; text: root.rows.biometryValue }
        }
    }
    Note {
        objectName: "security-note"
        Layout.fillWidth: true
        visible: root.rows.note.length > 0
        tone: root.rows.noteIsCaution ? ControlLooks.Caution : ControlLooks.Calm
        systemImage: root.rows.noteIsCaution ? "exclamationmark.triangle" : "lock"
        text: root.rows.note
    }
}

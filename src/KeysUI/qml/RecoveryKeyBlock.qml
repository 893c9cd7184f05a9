import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.KeysUI

// The key card: the key in rows, always left to right and selectable, its
// note, and the actions the host offers.
Card {
    id: root
    required property RecoveryKeyScreenModel model

    ColumnLayout {
        x: 16
        width: root.width - 32
        spacing: 14

        Item { implicitHeight: 6 }
        TextEdit {
            objectName: "recoveryKeyRows"
            Layout.alignment: Qt.AlignHCenter
            readOnly: true
            selectByMouse: true
            text: root.model.rows.join("\n")
            horizontalAlignment: Text.AlignHCenter
            LayoutMirroring.enabled: false
            font.family: "monospace"
            font.pixelSize: 20
            font.weight: Font.DemiBold
            font.letterSpacing: 1
            color: Theme.text
            textFormat: TextEdit.PlainText
            Accessible.name: TolvaUIStrings.text("Recovery key")
            Accessible.description: root.model.spokenKey
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: TolvaUIStrings.text("32 letters and digits.")
            font: Theme.font(Theme.Footnote)
            color: Theme.secondaryText
        }
        RowLayout {
            Layout.fillWidth: true
            visible: root.model.canSaveToPasswords || root.model.canPrint
            spacing: 10
            AbstractButton {
                objectName: "recoveryKeySaveToPasswords"
                Layout.fillWidth: true
                visible: root.model.canSaveToPasswords
                implicitHeight: saveLabel.implicitHeight
                contentItem: CardButtonLabel { id: saveLabel; title: TolvaUIStrings.text("Save to Passwords") }
                onClicked: root.model.saveToPasswords()
            }
            AbstractButton {
                objectName: "recoveryKeyPrint"
                Layout.fillWidth: true
                visible: root.model.canPrint
                implicitHeight: printLabel.implicitHeight
                contentItem: CardButtonLabel { id: printLabel; title: TolvaUIStrings.text("Print") }
                onClicked: root.model.print()
            }
        }
        Item { implicitHeight: 6 }
    }
}

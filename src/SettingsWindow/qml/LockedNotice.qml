import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// In place of the panes while the library is closed.
ColumnLayout {
    spacing: 10
    Symbol { Layout.alignment: Qt.AlignHCenter; systemName: "lock"; size: 40; color: Theme.secondaryText }
    Text {
        objectName: "lockedTitle"
        Layout.alignment: Qt.AlignHCenter
        text: TolvaUIStrings.text("Tolva is locked")
        font: Theme.font(Theme.Title2, Font.Bold)
        color: Theme.text
        textFormat: Text.PlainText
    }
    Text {
        objectName: "lockedDescription"
        Layout.alignment: Qt.AlignHCenter
        text: TolvaUIStrings.text("Unlock Tolva in its main window to change its settings.")
        font: Theme.font(Theme.Body)
        color: Theme.secondaryText
        textFormat: Text.PlainText
    }
}

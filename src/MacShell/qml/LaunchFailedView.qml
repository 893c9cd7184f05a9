import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// The launch could not open the application's storage. No action: the user
// quits and opens the application again.
Rectangle {
    objectName: "launch-failed"
    color: Theme.background

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, 420)
        spacing: 12

        Symbol {
            Layout.alignment: Qt.AlignHCenter
            systemName: "exclamationmark.triangle"
            color: Theme.secondaryText
            size: 40
        }
        Text {
            objectName: "launch-failed-title"
            Layout.fillWidth: true
            text: TolvaUIStrings.text("Tolva could not open its storage")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font: Theme.font(Theme.Title2, Font.DemiBold)
            color: Theme.text
        }
        Text {
            objectName: "launch-failed-detail"
            Layout.fillWidth: true
            text: TolvaUIStrings.text("Quit Tolva and open it again. If this keeps happening, restart the computer.")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font: Theme.font(Theme.Body)
            color: Theme.secondaryText
        }
    }
}

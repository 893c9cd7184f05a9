import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// "Copy the code as text"; once pressed it says so for as long as it is on
// screen, also after a new code.
CardButton {
    id: root
    property bool copied: false
    signal copy()
    objectName: "copyCode"
    Layout.fillWidth: true
    implicitHeight: label.implicitHeight
    text: label.title
    contentItem: CardButtonLabel {
        id: label
        title: TolvaUIStrings.text(root.copied ? "Copied. Paste it on the other device." : "Copy the code as text")
    }
    onClicked: {
        root.copy()
        root.copied = true
    }
}

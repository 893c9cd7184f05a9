import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// A confirmation drawn over its screen: a title, a message, a destructive (or
// plain) button and Cancel. Shown while `shown` is true; answers through
// `answered`, and the caller closes it.
Rectangle {
    id: root
    property bool shown: false
    property string title
    property string message
    property string confirmText
    property bool destructive: true
    property string namePrefix: "confirmation"
    signal answered(bool confirmed)

    anchors.fill: parent
    visible: shown
    color: Qt.rgba(0, 0, 0, 0.35)
    MouseArea { anchors.fill: parent }

    Rectangle {
        objectName: root.namePrefix
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 440)
        height: panel.implicitHeight + 40
        radius: 20
        color: Theme.surface
        ColumnLayout {
            id: panel
            x: 20; y: 20
            width: parent.width - 40
            spacing: 12
            Text {
                Layout.fillWidth: true
                text: root.title
                font: Theme.font(Theme.Headline)
                color: Theme.text
                wrapMode: Text.WordWrap
            }
            Text {
                objectName: root.namePrefix + "Message"
                Layout.fillWidth: true
                text: root.message
                font: Theme.font(Theme.Subheadline)
                color: Theme.secondaryText
                wrapMode: Text.WordWrap
                visible: text.length > 0
            }
            PrimaryButton {
                objectName: root.namePrefix + "Confirm"
                Layout.fillWidth: true
                text: root.confirmText
                palette.button: root.destructive ? Theme.danger : Theme.accent
                onClicked: root.answered(true)
            }
            SecondaryButton {
                objectName: root.namePrefix + "Cancel"
                Layout.fillWidth: true
                text: TolvaUIStrings.text("Cancel")
                onClicked: root.answered(false)
            }
        }
    }
}

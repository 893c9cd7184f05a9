import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// One notice as an alert over the window: its title, its message and OK,
// which closes it and clears the notice.
Rectangle {
    id: root
    property bool shown: false
    property string title
    property string message
    property string namePrefix: "notice"
    signal dismissed()

    visible: shown
    color: Qt.rgba(0, 0, 0, 0.35)
    MouseArea { anchors.fill: parent }
    Keys.onReturnPressed: root.dismissed()
    Keys.onEscapePressed: root.dismissed()
    onShownChanged: if (shown) forceActiveFocus()

    Rectangle {
        objectName: root.namePrefix
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        height: panel.implicitHeight + 40
        radius: 16
        color: Theme.surface
        ColumnLayout {
            id: panel
            x: 20; y: 20
            width: parent.width - 40
            spacing: 12
            Text {
                objectName: root.namePrefix + "-title"
                Layout.fillWidth: true
                text: root.title
                textFormat: Text.PlainText
                font: Theme.font(Theme.Headline)
                color: Theme.text
                wrapMode: Text.WordWrap
            }
            Text {
                objectName: root.namePrefix + "-message"
                Layout.fillWidth: true
                text: root.message
                textFormat: Text.PlainText
                font: Theme.font(Theme.Subheadline)
                color: Theme.secondaryText
                wrapMode: Text.WordWrap
            }
            PrimaryButton {
                objectName: root.namePrefix + "-ok"
                Layout.fillWidth: true
                text: TolvaUIStrings.text("OK")
                onClicked: root.dismissed()
            }
        }
    }
}

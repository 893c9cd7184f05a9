import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// What to do after a refusal, with the button that opens the settings.
Rectangle {
    id: root
    property var card: ({ shown: false })
    property alias buttonName: button.objectName
    signal open()
    visible: card.shown
    implicitHeight: column.implicitHeight + 24
    radius: 10
    color: Theme.background
    ColumnLayout {
        id: column
        x: 14; y: 12
        width: root.width - 28
        spacing: 6
        Text { text: root.card.title || ""; font.weight: Font.DemiBold; color: Theme.text }
        Text { Layout.fillWidth: true; text: root.card.text || ""; color: Theme.secondaryText; wrapMode: Text.Wrap; textFormat: Text.PlainText }
        SecondaryButton { id: button; implicitHeight: 32; text: qsTr("Open Settings"); onClicked: root.open() }
    }
}

import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// A caution of the recording window on the night palette; hidden while it
// has no text.
Rectangle {
    id: root
    property string systemImage
    property alias text: label.text
    visible: text.length > 0
    implicitHeight: row.implicitHeight + 20
    radius: 12
    color: Theme.night.cautionFill
    border.width: 1
    border.color: Theme.night.cautionOutline
    RowLayout {
        id: row
        x: 14; y: 10
        width: root.width - 28
        spacing: 8
        Symbol { visible: root.systemImage.length > 0; Layout.alignment: Qt.AlignTop; Layout.topMargin: 2; systemName: root.systemImage; color: Theme.night.cautionText; size: 13 }
        Text { id: label; Layout.fillWidth: true; font.pixelSize: 13; color: Theme.night.cautionText; wrapMode: Text.Wrap; textFormat: Text.PlainText }
    }
}

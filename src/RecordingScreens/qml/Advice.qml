import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// A caution note: a symbol, the advice and, under it, optional actions.
Rectangle {
    id: root
    property string systemImage
    property alias text: label.text
    default property alias actions: actionSlot.data
    implicitHeight: row.implicitHeight + 16
    radius: 8
    color: Theme.cautionFill

    RowLayout {
        id: row
        x: 10; y: 8
        width: root.width - 20
        spacing: 8
        Symbol {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 2
            systemName: root.systemImage
            color: Theme.cautionText
            size: 13
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                id: label
                Layout.fillWidth: true
                font.pixelSize: 13
                lineHeight: 1.2
                color: Theme.cautionText
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Row { id: actionSlot; visible: children.length > 0; spacing: 8 }
        }
    }
}

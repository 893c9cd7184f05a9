import QtQuick
import Tolva.TolvaUI
import QtQuick.Layouts

// A calm or caution note: a symbol and a sentence on a tinted rounded ground.
Rectangle {
    id: root
    property int tone: ControlLooks.Calm
    property string systemImage
    property alias text: label.text
    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 28
    radius: Theme.noteCornerRadius
    color: ControlLooks.noteBackground(root.tone)

    RowLayout {
        id: row
        x: 16
        y: 14
        width: root.width - 32
        spacing: 12
        Symbol {
            objectName: "noteSymbol"
            Layout.alignment: Qt.AlignTop
            systemName: root.systemImage
            color: ControlLooks.noteSymbolColor(root.tone)
            size: label.font.pixelSize > 0 ? label.font.pixelSize * 1.2 : 17
        }
        Text {
            id: label
            Layout.fillWidth: true
            font: Theme.font(Theme.Subheadline)
            color: Theme.text
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// One point of the welcome: a symbol tile and a sentence.
RowLayout {
    id: root
    property string systemImage
    property alias text: sentence.text
    spacing: 14
    Rectangle {
        Layout.alignment: Qt.AlignTop
        width: 42
        height: 42
        radius: 12
        color: Theme.surface
        Accessible.ignored: true
        Symbol { anchors.centerIn: parent; systemName: root.systemImage; size: 19; color: Theme.accent }
    }
    Text {
        id: sentence
        Layout.fillWidth: true
        Layout.topMargin: 2
        font: Theme.font(Theme.Body)
        color: Theme.text
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}

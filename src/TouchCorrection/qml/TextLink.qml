import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.TouchCorrection

// A plain button drawn as its bold accent text, at least a tap high.
AbstractButton {
    id: root
    property color textColor: Theme.accent
    implicitHeight: 44
    implicitWidth: label.implicitWidth + 16
    Accessible.name: text
    contentItem: Text {
        id: label
        text: root.text
        font: Theme.font(Theme.Subheadline, Font.Bold)
        color: root.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}

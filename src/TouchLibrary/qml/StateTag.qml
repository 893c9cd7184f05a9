import QtQuick
import Tolva.TolvaUI

// A small state label on a capsule: attention, done or neutral.
Rectangle {
    id: root
    property alias text: label.text
    property string tone: "neutral"
    visible: text.length > 0
    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 4
    radius: height / 2
    color: tone === "attention" ? Theme.cautionFill : tone === "done" ? Theme.accentFill : Theme.fill

    Text {
        id: label
        anchors.centerIn: parent
        font: Theme.font(Theme.Caption, Font.Medium)
        color: root.tone === "attention" ? Theme.cautionText : root.tone === "done" ? Theme.accent : Theme.secondaryText
        textFormat: Text.PlainText
    }
}

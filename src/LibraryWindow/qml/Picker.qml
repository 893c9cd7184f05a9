import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI

// A pop-up picker over a list of titles, drawn in the design system's
// colours so the desktop's palette never shows through.
ComboBox {
    id: control
    implicitHeight: 34
    font: Theme.font(Theme.Body)
    contentItem: Text {
        leftPadding: 10
        rightPadding: 24
        text: control.displayText
        font: control.font
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    indicator: Text {
        x: control.width - width - 10
        anchors.verticalCenter: parent.verticalCenter
        text: "⌄"
        color: Theme.secondaryText
    }
    background: Rectangle {
        radius: 8
        color: Theme.background
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? Theme.accent : Theme.hairline
    }
    delegate: ItemDelegate {
        required property var modelData
        required property int index
        objectName: control.objectName + "_" + index
        width: control.popup.width
        highlighted: control.highlightedIndex === index
        contentItem: Text { text: modelData; color: Theme.text; font: control.font; textFormat: Text.PlainText }
        background: Rectangle { color: highlighted ? Theme.accentFill : Theme.surface }
    }
    popup.background: Rectangle { color: Theme.surface; border.color: Theme.hairline; radius: 8 }
}

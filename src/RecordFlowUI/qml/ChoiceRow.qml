import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// A row of a card: title, optional detail and the current value on the
// trailing side; the whole row reacts.
AbstractButton {
    id: row
    property string title
    property string detail
    property string value
    property bool valueIsAccent: false
    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(detail.length > 0 ? 62 : 52, texts.implicitHeight + 16)
    Accessible.name: title + ", " + value

    contentItem: Item {
        Column {
            id: texts
            x: 16
            width: parent.width - 44 - valueLabel.width
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text { width: parent.width; text: row.title; font: Theme.font(Theme.Body); color: Theme.text; wrapMode: Text.Wrap; textFormat: Text.PlainText }
            Text { width: parent.width; visible: row.detail.length > 0; text: row.detail; font: Theme.font(Theme.Footnote); color: Theme.secondaryText; wrapMode: Text.Wrap; textFormat: Text.PlainText }
        }
        Text {
            id: valueLabel
            objectName: row.objectName.length > 0 ? row.objectName + "-value" : ""
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width / 2)
            text: row.value
            font: row.valueIsAccent ? Theme.font(Theme.Body, Font.Medium) : Theme.font(Theme.Subheadline)
            color: row.valueIsAccent ? Theme.accent : Theme.secondaryText
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
    background: Item {}
}

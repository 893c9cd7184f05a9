import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// A symbol, a title and a detail under it.
RowLayout {
    id: root
    property string systemImage
    property string title
    property string detail
    spacing: 14
    Symbol {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 2
        systemName: root.systemImage
        color: Theme.accent
        size: 20
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Text {
            Layout.fillWidth: true
            text: root.title
            font: Theme.font(Theme.Body, Font.DemiBold)
            color: Theme.text
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Text {
            Layout.fillWidth: true
            text: root.detail
            font: Theme.font(Theme.Subheadline)
            color: Theme.secondaryText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// One point of an explanation: a symbol, a title and its detail.
RowLayout {
    property string systemImage
    property string title
    property string detail
    spacing: 12
    Symbol { Layout.alignment: Qt.AlignTop; Layout.topMargin: 13; systemName: parent.systemImage; color: Theme.accent; size: 18 }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 12
        Layout.bottomMargin: 12
        spacing: 2
        Text { Layout.fillWidth: true; text: title; font: Theme.font(Theme.Body, Font.DemiBold); color: Theme.text; wrapMode: Text.Wrap; textFormat: Text.PlainText }
        Text { Layout.fillWidth: true; text: detail; font: Theme.font(Theme.Subheadline); color: Theme.secondaryText; wrapMode: Text.Wrap; textFormat: Text.PlainText }
    }
}

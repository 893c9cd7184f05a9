import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// A line that states what went wrong, in the caution colour.
RowLayout {
    property alias text: label.text
    spacing: 8
    Symbol { Layout.alignment: Qt.AlignTop; systemName: "exclamationmark.triangle"; color: Theme.cautionText; size: 15 }
    Text { id: label; Layout.fillWidth: true; font: Theme.font(Theme.Subheadline); color: Theme.cautionText; wrapMode: Text.Wrap; textFormat: Text.PlainText }
}

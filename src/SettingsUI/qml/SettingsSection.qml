import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// A section of the settings home screen: its heading above a card of rows,
// 14 below it.
ColumnLayout {
    id: root
    property alias title: label.text
    default property alias rows: card.content
    spacing: 6
    Layout.fillWidth: true
    Layout.bottomMargin: 14
    SectionLabel { id: label; Layout.fillWidth: true }
    Card { id: card; Layout.fillWidth: true }
}

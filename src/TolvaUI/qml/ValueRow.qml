import QtQuick
import Tolva.TolvaUI
import QtQuick.Layouts

// A row of a card: a title with an optional subtitle, and trailing content in
// the secondary colour. At least 50 points tall, 62 with a subtitle.
Item {
    id: root
    property string title
    property string subtitle
    default property alias trailing: trailingSlot.data
    readonly property bool hasSubtitle: subtitle.length > 0
    implicitWidth: row.implicitWidth + 32
    implicitHeight: Math.max(ControlLooks.valueRowMinimumHeight(hasSubtitle), row.implicitHeight)

    RowLayout {
        id: row
        x: 16
        width: root.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Text {
                objectName: "valueRowTitle"
                Layout.fillWidth: true
                text: root.title
                font: Theme.font(Theme.Body)
                color: Theme.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "valueRowSubtitle"
                Layout.fillWidth: true
                visible: root.hasSubtitle
                text: root.subtitle
                font: Theme.font(Theme.Footnote)
                color: Theme.secondaryText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
        }
        Item {
            id: trailingSlot
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }
}

import QtQuick
import Tolva.TolvaUI

// A web address as a link, opened in the browser when clicked.
Text {
    id: root
    property string link
    property bool small: false
    font: Theme.font(small ? Theme.Caption : Theme.Subheadline)
    color: Theme.accent
    textFormat: Text.PlainText
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignLeft
    Accessible.role: Accessible.Link
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: Qt.openUrlExternally(root.link)
    }
}

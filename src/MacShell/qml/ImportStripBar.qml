import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI

// Along the bottom edge while imported files are copied into the library.
Rectangle {
    id: root
    property string text
    property int value: 0
    property int total: 1
    objectName: "import-progress"
    implicitHeight: row.implicitHeight + 16
    color: Theme.surface

    Rectangle { anchors.top: parent.top; width: parent.width; height: 1; color: Theme.hairline }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 10
        ProgressBar {
            objectName: "import-progress-bar"
            Layout.preferredWidth: 160
            from: 0
            to: root.total
            value: root.value
        }
        Text {
            objectName: "import-progress-text"
            text: root.text
            textFormat: Text.PlainText
            font: Theme.font(Theme.Subheadline)
            color: Theme.secondaryText
        }
        Item { Layout.fillWidth: true }
    }
}

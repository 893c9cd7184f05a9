import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.LibraryWindow

// The middle column: the section's title, the search field and one row per
// recording, newest first; "No recordings", or the search that found
// nothing, while the list is empty.
Rectangle {
    id: root
    required property LibraryWindowModel model
    property Component banner: null
    property Component rowMark: null
    color: Theme.surface

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Text {
            objectName: "listTitle"
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.bottomMargin: 8
            text: root.model.listTitle
            font: Theme.font(Theme.Title3, Font.Bold)
            color: Theme.text
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        TextField {
            objectName: "search"
            Layout.fillWidth: true
            Layout.leftMargin: 12; Layout.rightMargin: 12; Layout.bottomMargin: 8
            placeholderText: qsTr("Search")
            text: root.model.searchText
            onTextEdited: root.model.searchText = text
            color: Theme.text
            placeholderTextColor: Theme.secondaryText
            selectionColor: Theme.accent
            selectedTextColor: "white"
            font: Theme.font(Theme.Body)
            background: Rectangle {
                radius: 8
                color: Theme.background
                border.width: parent.activeFocus ? 2 : 1
                border.color: parent.activeFocus ? Theme.accent : Theme.hairline
            }
        }
        Loader {
            objectName: "banner"
            Layout.fillWidth: true
            Layout.leftMargin: 12; Layout.rightMargin: 12; Layout.bottomMargin: 8
            Layout.preferredHeight: item ? item.implicitHeight : 0
            visible: root.banner !== null
            sourceComponent: root.banner
        }
        ListView {
            id: list
            objectName: "rows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.model.rows
            delegate: RecordingRow {
                required property var modelData
                row: modelData
                window: root.model
                mark: root.rowMark
                width: list.width
            }
            Text {
                objectName: "emptyState"
                anchors.centerIn: parent
                width: parent.width - 32
                visible: list.count === 0
                text: root.model.isEmptySearch ? qsTr("No results for “%1”").arg(root.model.emptyText)
                                               : root.model.emptyText
                font: Theme.font(Theme.Headline)
                color: Theme.secondaryText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
    }
}

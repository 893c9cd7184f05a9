import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.LibraryUI

// The files of the batch under a header row, in a box that scrolls.
Rectangle {
    id: table
    required property BatchImportModel model
    color: Theme.surface
    radius: 12
    border.width: 1
    border.color: Theme.hairline
    implicitHeight: Math.max(120, Math.min(360, rows.implicitHeight + 28))

    component Heading: Text {
        font: Theme.font(Theme.Caption, Font.DemiBold)
        color: Theme.secondaryText
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.margins: 14
        contentHeight: rows.implicitHeight
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
        ColumnLayout {
            id: rows
            width: scroller.width - 16  // clear of the scroll bar
            spacing: 10
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Heading { Layout.fillWidth: true; Layout.minimumWidth: 180; text: table.model.text("File") }
                Heading { Layout.preferredWidth: 150; text: table.model.text("Type") }
                Heading { Layout.preferredWidth: 130; text: table.model.text("Speakers") }
                Heading { Layout.preferredWidth: 140; text: table.model.text("Language") }
                Heading { Layout.preferredWidth: 80; horizontalAlignment: Text.AlignRight; text: table.model.text("Length") }
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.hairline }
            Repeater {
                model: table.model.rows
                delegate: BatchImportFileRow {
                    required property var modelData
                    Layout.fillWidth: true
                    model: table.model
                    row: modelData
                }
            }
        }
    }
}

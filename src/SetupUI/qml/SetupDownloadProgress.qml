import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// The running or paused download: bar, bytes, percentage and time left, and
// whether the download needs the application to stay open.
ColumnLayout {
    id: root
    property var block: ({})
    spacing: 6

    Card {
        Layout.fillWidth: true
        ColumnLayout {
            x: 16
            width: parent.width - 32
            spacing: 6
            Item { implicitHeight: 10 }
            SettingsProgressBar {
                objectName: "download-bar"
                Layout.fillWidth: true
                fraction: root.block.fraction || 0
                label: TolvaUIStrings.text("Download progress")
            }
            RowLayout {
                Layout.fillWidth: true
                Accessible.ignored: true
                Text { objectName: "download-bytes"; text: root.block.bytes || ""; font: Theme.font(Theme.Footnote); color: Theme.secondaryText }
                Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
                Text { objectName: "download-percent"; text: root.block.percent || ""; font: Theme.font(Theme.Footnote); color: Theme.secondaryText }
            }
            Text {
                objectName: "download-pace"
                text: root.block.pace || ""
                font: Theme.font(Theme.Footnote)
                color: root.block.isPaused ? Theme.text : Theme.secondaryText
            }
            Item { implicitHeight: 10 }
        }
    }
    Footnote {
        objectName: "download-footnote"
        Layout.fillWidth: true
        text: root.block.footnote || ""
    }
}

import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// The passage to read aloud: the words behind the reading position dimmed,
// the recording's progress and time, and the input level while recording.
Card {
    id: root
    property var view: ({})

    ColumnLayout {
        x: 16
        width: root.width - 32
        spacing: 14
        Item { implicitHeight: 2 }
        Text {
            objectName: "passage-text"
            Layout.fillWidth: true
            LayoutMirroring.enabled: root.view.isRightToLeft
            horizontalAlignment: root.view.isRightToLeft ? Text.AlignRight : Text.AlignLeft
            textFormat: Text.StyledText
            text: "<font color=\"" + Theme.secondaryText + "\">" + escaped(root.view.readText) + "</font>"
                  + (root.view.readText.length > 0 && root.view.unreadText.length > 0 ? " " : "")
                  + escaped(root.view.unreadText)
            color: Theme.text
            font: Theme.font(Theme.Title3)
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize * 1.25 + 6
            wrapMode: Text.Wrap
            function escaped(plain) {
                return (plain || "").replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            SettingsProgressBar {
                objectName: "passage-bar"
                Layout.fillWidth: true
                fraction: root.view.barFraction
                label: TolvaUIStrings.text("Recording progress")
                value: root.view.timeText
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Text {
                    objectName: "passage-time"
                    text: root.view.timeText
                    font: Theme.font(Theme.Footnote)
                    color: Theme.secondaryText
                    Accessible.ignored: true
                }
                Item { Layout.fillWidth: true }
                LevelMeter { objectName: "passage-meter"; visible: root.view.litBars >= 0; lit: Math.max(0, root.view.litBars) }
            }
        }
        Item { implicitHeight: 2 }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.LanguagesUI

// One language: its own name, the pack that serves it, the pack's state and
// the control that moves the pack on. Everything it shows comes worded from
// the model; the buttons forward to it by the row's language.
Item {
    id: root
    required property var row
    required property LanguagesModel model
    readonly property string code: row.language
    implicitHeight: Math.max(60, content.implicitHeight + 16)

    component TextButton: AbstractButton {
        id: button
        implicitHeight: Math.max(44, label.implicitHeight)
        implicitWidth: label.implicitWidth + 20
        contentItem: Text {
            id: label
            text: button.text
            font: Theme.font(Theme.Subheadline, Font.Bold)
            color: Theme.accent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
    }
    component IconButton: AbstractButton {
        property string symbol
        implicitWidth: 44
        implicitHeight: 44
        contentItem: Item {
            Symbol { anchors.centerIn: parent; systemName: parent.parent.symbol; color: Theme.secondaryText; size: 20 }
        }
    }

    RowLayout {
        id: content
        x: 16
        width: root.width - 16 - (root.row.isControl ? 6 : 16)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Text {
                objectName: "languageTitle_" + root.code
                text: root.row.title
                font: Theme.font(Theme.Body, Font.Medium)
                color: Theme.text
                textFormat: Text.PlainText
                Accessible.name: root.row.accessibleName
            }
            component Detail: Text {
                Layout.fillWidth: true
                visible: text.length > 0
                font: Theme.font(Theme.Footnote)
                color: Theme.secondaryText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            Detail { objectName: "packLine_" + root.code; text: root.row.packLine }
            Detail { objectName: "awaited_" + root.code; text: root.row.awaitedLine }
            Detail { objectName: "speed_" + root.code; text: root.row.speedLine }
            Detail {
                objectName: "status_" + root.code
                text: root.row.statusLine
                color: root.row.statusIsDanger ? Theme.danger : Theme.secondaryText
            }
            PackProgressBar {
                objectName: "progress_" + root.code
                Layout.fillWidth: true
                Layout.topMargin: 6
                Layout.bottomMargin: 2
                visible: root.row.showsProgress
                fraction: root.row.progressFraction
                label: root.row.progressLabel
            }
        }

        RowLayout {
            spacing: 0
            Symbol {
                visible: root.row.isConfirmed
                systemName: "checkmark"
                color: Theme.accent
                size: 13
                Layout.rightMargin: 6
            }
            Text {
                objectName: "trailing_" + root.code
                visible: text.length > 0
                text: root.row.trailingText
                font: Theme.font(Theme.Subheadline, root.row.isConfirmed ? Font.Medium : Font.Normal)
                color: root.row.isConfirmed ? Theme.accent : Theme.secondaryText
                textFormat: Text.PlainText
            }
            ColumnLayout {
                visible: root.row.trailingButton.length > 0
                spacing: 0
                TextButton {
                    objectName: "rowButton_" + root.code
                    Layout.alignment: Qt.AlignRight
                    text: root.row.trailingButton
                    onClicked: root.row.trailingAction === "prepare" ? root.model.prepare(root.code)
                                                                      : root.model.download(root.code)
                }
                Text {
                    objectName: "size_" + root.code
                    Layout.alignment: Qt.AlignRight
                    Layout.rightMargin: 10
                    visible: text.length > 0
                    text: root.row.sizeLine
                    font: Theme.font(Theme.Caption)
                    color: Theme.secondaryText
                    textFormat: Text.PlainText
                }
            }
            IconButton {
                objectName: "pause_" + root.code
                visible: root.row.showsPause
                symbol: "minus"
                Accessible.name: LanguagesText.text("Pause the download")
                onClicked: root.model.pause(root.code)
            }
            IconButton {
                objectName: "cancel_" + root.code
                visible: root.row.showsCancel
                symbol: "plus"
                rotation: 45
                Accessible.name: LanguagesText.text("Cancel the download")
                onClicked: root.model.cancel(root.code)
            }
        }
    }
}

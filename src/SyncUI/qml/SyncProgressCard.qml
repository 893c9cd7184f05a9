import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// The card of a sound transfer under way: what happens, how far it is, why
// it waits, and pause or resume (backups only) and hide.
Rectangle {
    id: root
    // title, count, fraction, amount, statusLine, offersPauseOrResume, pauseOrResumeTitle
    property var card: ({})
    signal pauseOrResume()
    signal hide()

    objectName: "syncProgressCard"
    implicitHeight: column.implicitHeight + 32
    radius: 20
    color: Theme.surface
    border.width: 1
    border.color: Theme.hairline

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                objectName: "syncProgressTitle"
                Layout.fillWidth: true
                text: root.card.title || ""
                font: Theme.font(Theme.Body, Font.DemiBold)
                color: Theme.text
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Text {
                objectName: "syncProgressCount"
                text: root.card.count || ""
                font.family: Theme.font(Theme.Subheadline).family
                font.pixelSize: Theme.font(Theme.Subheadline).pixelSize
                color: Theme.secondaryText
                textFormat: Text.PlainText
            }
        }
        SettingsProgressBar {
            objectName: "syncProgressBar"
            Layout.fillWidth: true
            fraction: root.card.fraction || 0
            label: root.card.title || ""
            value: root.card.amount || ""
        }
        Text {
            objectName: "syncProgressStatus"
            Layout.fillWidth: true
            text: root.card.statusLine || ""
            font: Theme.font(Theme.Subheadline)
            color: Theme.secondaryText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        RowLayout {
            spacing: 10
            SyncButton {
                objectName: "syncPauseButton"
                visible: root.card.offersPauseOrResume === true
                text: root.card.pauseOrResumeTitle || ""
                background: Rectangle { radius: 12; color: Theme.surface; border.width: 1; border.color: Theme.outline }
                onClicked: root.pauseOrResume()
            }
            SyncButton {
                objectName: "syncHideButton"
                text: TolvaUIStrings.text("Hide")
                onClicked: root.hide()
            }
        }
    }
}

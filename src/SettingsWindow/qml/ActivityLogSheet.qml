import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// The audit log: what happened and when, newest first, without names or
// content. Shown while `log` holds the sheet's model.
SheetFrame {
    id: root
    property QtObject log
    signal done()
    sheetName: "activityLogSheet"
    shown: log !== null
    sheetWidth: 520
    sheetHeight: 460

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12
        Text {
            Layout.fillWidth: true
            text: TolvaUIStrings.text("Activity log")
            font: Theme.font(Theme.Title2, Font.Bold)
            color: Theme.text
            textFormat: Text.PlainText
        }
        Paragraph {
            Layout.fillWidth: true
            isSecondary: true
            text: TolvaUIStrings.text("Approvals, exports, deletions and other events, without names or content. Newest first.")
        }
        ListView {
            objectName: "activityLines"
            visible: root.log !== null && !root.log.isEmpty
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.log ? root.log.lines : []
            delegate: ValueRow {
                required property var modelData
                required property int index
                objectName: "activityLine_" + index
                width: ListView.view.width
                title: modelData.text
                Text {
                    text: modelData.date
                    font: Theme.font(Theme.Subheadline)
                    color: Theme.secondaryText
                    textFormat: Text.PlainText
                }
            }
        }
        Paragraph {
            objectName: "activityEmpty"
            visible: root.log !== null && root.log.isEmpty
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            isSecondary: true
            text: TolvaUIStrings.text("Nothing has been logged yet.")
        }
        SheetDoneRow {
            Layout.fillWidth: true
            buttonName: "activityLogDone"
            onDone: root.done()
        }
    }
}

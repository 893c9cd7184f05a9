import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.LanguagesUI

// The offer to measure this device's speed again: the recheck's sentence,
// a spinner while it runs, and "Check again".
Item {
    id: root
    required property SpeedRecheckModel recheck
    implicitHeight: column.implicitHeight + 24

    ColumnLayout {
        id: column
        x: 16; y: 12
        width: root.width - 32
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            BusyIndicator {
                objectName: "speed-recheck-spinner"
                visible: root.recheck.isRunning
                running: visible
                implicitWidth: 20
                implicitHeight: 20
                Accessible.ignored: true
            }
            Text {
                objectName: "speed-recheck-note"
                Layout.fillWidth: true
                text: root.recheck.note
                font: Theme.font(Theme.Footnote)
                color: root.recheck.isCaution ? Theme.cautionText : Theme.secondaryText
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
        SecondaryButton {
            objectName: "speed-recheck"
            text: root.recheck.buttonTitle
            enabled: !root.recheck.isRunning
            onClicked: root.recheck.checkAgain()
        }
    }
}

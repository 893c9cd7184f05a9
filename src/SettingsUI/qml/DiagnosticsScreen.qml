import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// The diagnostics report: what it holds, the full text, a note, and sending
// it only after an explicit confirmation, or saving it instead.
Rectangle {
    id: root
    required property DiagnosticsScreenModel model
    property bool showsReport: false
    property bool confirming: false
    color: Theme.background

    Component.onCompleted: root.model.prepare()
    Component.onDestruction: root.model.discardFile()

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: bar.visible ? bar.height : 0
        contentHeight: column.implicitHeight + 48
        clip: true
        ColumnLayout {
            id: column
            x: 24; y: 24
            width: Math.min(root.width - 48, 640)
            spacing: 14

            HeroSymbol {
                Layout.alignment: Qt.AlignHCenter
                systemName: root.model.isSent ? "checkmark.circle" : "info.circle"
                size: 76
                activity: root.model.heroActivity
            }
            ScreenTitle { Layout.fillWidth: true; text: TolvaUIStrings.text("Diagnostics report") }
            Paragraph {
                objectName: "sentText"
                visible: root.model.isSent
                text: TolvaUIStrings.text("The report was sent. Thank you.")
            }
            Card {
                Layout.fillWidth: true
                visible: root.model.isSent
                ValueRow {
                    width: parent.width
                    title: TolvaUIStrings.text("Reference")
                    TextEdit { objectName: "sentReference"; readOnly: true; selectByMouse: true; text: root.model.reference; font.family: "monospace"; color: Theme.text }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: !root.model.isSent
                spacing: 14
                Paragraph {
                    Layout.fillWidth: true
                    isSecondary: true
                    text: TolvaUIStrings.text("If something does not work, you can send a report that helps find out why. Nothing is ever sent by itself: only when you press Send here and confirm.")
                }
                Note {
                    Layout.fillWidth: true
                    systemImage: "lock"
                    text: TolvaUIStrings.text("It never contains recordings, transcripts, names of people or folders, or anything that was said. It has no account and nothing that identifies you or this computer.")
                }
                SecondaryButton {
                    objectName: "seeFullReport"
                    Layout.fillWidth: true
                    enabled: root.model.hasReport
                    text: TolvaUIStrings.text("See the full report")
                    onClicked: { root.model.prepare(); root.showsReport = true }
                }
                SectionLabel { Layout.fillWidth: true; text: TolvaUIStrings.text("Add a note (optional)") }
                TextArea {
                    objectName: "noteField"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 90
                    wrapMode: TextEdit.Wrap
                    placeholderText: TolvaUIStrings.text("What happened, and what you expected")
                    text: root.model.note
                    onTextChanged: if (text !== root.model.note) root.model.note = text
                }
                Footnote { Layout.fillWidth: true; text: root.model.noteWarning }
                Note {
                    objectName: "failureNote"
                    Layout.fillWidth: true
                    visible: root.model.failureText.length > 0
                    tone: ControlLooks.Caution
                    systemImage: "exclamationmark.triangle"
                    text: root.model.failureText
                }
            }
        }
    }

    Rectangle {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: barColumn.implicitHeight + 20
        visible: !root.model.isSent
        color: Theme.background
        ColumnLayout {
            id: barColumn
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            width: Math.min(parent.width - 40, 640)
            spacing: 4
            PrimaryButton {
                objectName: "sendButton"
                Layout.fillWidth: true
                text: root.model.sendLabel
                enabled: root.model.canSend
                opacity: SettingsKit.dimmedOpacity(enabled)
                onClicked: root.confirming = true
            }
            Text {
                objectName: "savedFile"
                Layout.fillWidth: true
                visible: root.model.filePath.length > 0
                text: TolvaUIStrings.text("Saved as a file instead: ") + root.model.filePath
                font: Theme.font(Theme.Footnote)
                color: Theme.secondaryText
                elide: Text.ElideMiddle
            }
        }
    }

    Rectangle {
        objectName: "fullReport"
        anchors.fill: parent
        visible: root.showsReport
        color: Theme.background
        Flickable {
            anchors.fill: parent
            anchors.margins: 20
            anchors.bottomMargin: 80
            contentHeight: reportText.implicitHeight
            clip: true
            TextEdit {
                id: reportText
                objectName: "fullReportText"
                width: parent.width
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                text: root.model.reportText
                font.family: "monospace"
                font.pixelSize: 12
                color: Theme.text
                LayoutMirroring.enabled: false
            }
        }
        PrimaryButton {
            objectName: "fullReportDone"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottomMargin: 16
            text: TolvaUIStrings.text("Done")
            onClicked: root.showsReport = false
        }
    }

    SettingsConfirmation {
        namePrefix: "sendConfirmation"
        shown: root.confirming
        destructive: false
        title: TolvaUIStrings.text("Send this report to Pellamy?")
        message: TolvaUIStrings.text("You are agreeing to share the report you were shown, and nothing else. It is kept for about 90 days and then deleted.")
        confirmText: TolvaUIStrings.text("Send the report")
        onAnswered: (confirmed) => { root.confirming = false; if (confirmed) root.model.send() }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// With sync on: how far deleting everything reaches, what it destroys, and
// the button that starts it. The screen asks nothing more: the choice and
// the named button are the confirmation.
Item {
    id: root
    required property DeleteEverythingModel model

    SettingsScreen {
        anchors.fill: parent
        Item { implicitHeight: 8 }
        HeadButton { objectName: "deleteCancel"; onClicked: root.model.cancel() }
        ScreenTitle { Layout.fillWidth: true; text: TolvaUIStrings.text("Delete everything?") }
        Paragraph {
            Layout.fillWidth: true
            isSecondary: true
            text: TolvaUIStrings.text("iCloud sync is on, so choose how far the deletion goes.")
        }
        Card {
            Layout.fillWidth: true
            RadioRow {
                objectName: "scopeEverywhere"
                title: TolvaUIStrings.text("On all my devices and in iCloud")
                detail: root.model.everywhereDetail
                tint: Theme.danger
                isSelected: root.model.isEverywhere
                onClicked: root.model.chooseEverywhere(true)
            }
            CardDivider { width: parent.width }
            RadioRow {
                objectName: "scopeThisDevice"
                title: root.model.thisDeviceTitle
                detail: root.model.thisDeviceDetail
                tint: Theme.danger
                isSelected: !root.model.isEverywhere
                onClicked: root.model.chooseEverywhere(false)
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: warning.implicitHeight + 28
            radius: 16
            color: Theme.cautionFill
            Text {
                id: warning
                objectName: "deletionWarning"
                x: 16; y: 14
                width: parent.width - 32
                text: root.model.warning
                font: Theme.font(Theme.Subheadline)
                color: Theme.cautionText
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
        ProblemLine {
            objectName: "deletionProblem"
            Layout.fillWidth: true
            visible: root.model.failureText.length > 0
            text: root.model.failureText
        }

        bar: StepBar {
            width: root.width
            Text {
                objectName: "authenticationSentence"
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                text: root.model.authenticationSentence
                font: Theme.font(Theme.Subheadline)
                color: Theme.secondaryText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            AbstractButton {
                id: deleteButton
                objectName: "deleteButton"
                Layout.fillWidth: true
                implicitHeight: Math.max(54, title.implicitHeight + 16)
                enabled: !root.model.isWorking
                opacity: SettingsKit.dimmedOpacity(enabled)
                text: root.model.deleteTitle
                onClicked: root.model.deleteNow()
                background: Rectangle { radius: 16; color: Theme.danger }
                contentItem: Text {
                    id: title
                    text: deleteButton.text
                    font: Theme.font(Theme.Headline)
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsWindow
import Tolva.SettingsUI

// How Tolva is used, with the sheet that changes it, and the lock rules.
Item {
    id: root
    required property GeneralPaneModel model

    SettingsScreen {
        anchors.fill: parent
        Card {
            Layout.fillWidth: true
            Layout.topMargin: 8
            ActionRow {
                objectName: "app-use"
                title: TolvaUIStrings.text("How you use Tolva")
                subtitle: root.model.appUseSubtitle
                trailingText: TolvaUIStrings.text("Change…")
                onClicked: root.model.isChangingUse = true
            }
        }
        SettingsSection {
            title: TolvaUIStrings.text("Lock")
            Layout.bottomMargin: 0
            SwitchRow {
                title: TolvaUIStrings.text("Lock when Tolva is not in front")
                detail: TolvaUIStrings.text("Tolva locks when you work in another app. When this is off, it stays open beside your other apps.")
                switchName: "lock-when-not-in-front"
                isOn: root.model.locksWhenNotInFront
                onToggled: (on) => root.model.locksWhenNotInFront = on
            }
            CardDivider { visible: root.model.locksWhenNotInFront; width: parent.width }
            ChoiceRow {
                visible: root.model.locksWhenNotInFront
                title: TolvaUIStrings.text("Lock Tolva")
                choiceName: "lock-delay"
                choices: root.model.delayChoices.map((label) => ({ label: label }))
                currentIndex: root.model.delayIndex
                onChosen: (index) => root.model.chooseDelay(index)
            }
            CardDivider { width: parent.width }
            ActionRow {
                objectName: "lock-now"
                title: TolvaUIStrings.text("Lock Now")
                trailingSymbol: "lock"
                onClicked: root.model.lockNow()
            }
        }
        Footnote {
            objectName: "lockFootnote"
            Layout.fillWidth: true
            text: TolvaUIStrings.text("Tolva always locks when the computer goes to sleep, when its screen is locked or turns off, and when you quit Tolva. It is unlocked with your login password. A transcription or a recording that is running goes on while Tolva is locked.")
        }
    }

    SheetFrame {
        sheetName: "appUseSheet"
        shown: root.model.isChangingUse
        sheetWidth: 480
        sheetHeight: 600
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            Loader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: root.model.appUse !== null
                sourceComponent: AppUseScreen { model: root.model.appUse }
            }
            SheetDoneRow {
                Layout.fillWidth: true
                Layout.margins: 16
                buttonName: "appUseDone"
                onDone: root.model.isChangingUse = false
            }
        }
    }
}

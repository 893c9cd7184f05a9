import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// The settings kit and its shared controls with sample values, for the
// gallery and the screen tests.
SettingsScreen {
    id: root
    property string choice: "everywhere"
    property int actions: 0
    property bool switchedOn: true
    showsBackdrop: true

    HeadButton { objectName: "kitCancel"; onClicked: root.actions += 1 }
    ScreenTitle { Layout.fillWidth: true; text: "Settings kit" }
    Paragraph { Layout.fillWidth: true; isSecondary: true; text: "Blocks and controls every settings screen is built from." }
    SettingsProgressBar { objectName: "barBelow"; Layout.fillWidth: true; fraction: -0.2; label: "Below" }
    SettingsProgressBar { objectName: "barAbove"; Layout.fillWidth: true; fraction: 1.7; label: "Above" }
    SettingsProgressBar { objectName: "barMoving"; Layout.fillWidth: true; label: "Working"; value: "Working out the time left…" }
    ConfirmedLabel { text: "Saved" }
    Card {
        Layout.fillWidth: true
        RadioRow {
            objectName: "radioEverywhere"
            title: "On all my devices"
            detail: "A long detail that wraps onto as many lines as it needs instead of being cut at the edge of the row."
            tint: Theme.danger
            isSelected: root.choice === "everywhere"
            onClicked: root.choice = "everywhere"
        }
        CardDivider { width: parent.width }
        RadioRow {
            objectName: "radioHere"
            title: "On this computer only"
            detail: "This computer leaves sync."
            tint: Theme.danger
            isSelected: root.choice === "here"
            onClicked: root.actions += 1
        }
        CardDivider { width: parent.width }
        SwitchRow {
            title: "Overlap where speech is cut"
            detail: "The next piece starts two seconds earlier."
            switchName: "kitSwitch"
            isOn: root.switchedOn
            onToggled: (on) => root.switchedOn = on
        }
        CardDivider { width: parent.width }
        SwitchRow {
            objectName: "kitFlatSwitch"
            title: "Drawn flat"
            rendersFlat: true
            isOn: root.switchedOn
            onToggled: (on) => root.switchedOn = on
        }
        CardDivider { width: parent.width }
        ActionRow { objectName: "kitAction"; title: "Diagnostics report"; subtitle: "Sent only when you choose to"; onClicked: root.actions += 1 }
        CardDivider { width: parent.width }
        ChoiceRow { title: "Auto-lock"; choiceName: "kitChoice"; choices: [{ value: 0, label: "Immediately" }]; currentIndex: -1; currentLabel: "After 2 minutes" }
    }
    CheckboxRow { objectName: "kitCheckbox"; Layout.fillWidth: true; text: "Also remove the language packs" }
    IconPoint { Layout.fillWidth: true; systemImage: "lock"; title: "Encrypted"; detail: "Only your devices hold the key." }
    RowLayout {
        SyncHero { systemImage: "lock" }
        CardButtonLabel { title: "Show the key" }
    }
    ProblemLine { Layout.fillWidth: true; text: "There is no network connection. Try again when there is one." }
    Footnote { Layout.fillWidth: true; text: "A footnote under the section." }
    Item {
        objectName: "kitDisabled"
        Layout.fillWidth: true
        implicitHeight: 44
        enabled: false
        opacity: SettingsKit.dimmedOpacity(enabled)
        TextButton { anchors.fill: parent; text: "Not now" }
    }

    bar: StepBar {
        width: root.width
        TextButton { objectName: "kitBarButton"; Layout.fillWidth: true; text: "Continue"; onClicked: root.actions += 1 }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.LanguagesUI

// This device cannot transcribe: why, with its own figures, what it still
// does, and that sync lets another device transcribe for it.
Rectangle {
    id: root
    required property DeviceNotSupportedModel model
    property QtObject sample
    color: Theme.background

    component CapabilityRow: Item {
        id: capability
        property string text
        property bool available
        width: parent.width
        implicitHeight: line.implicitHeight + 24
        Accessible.name: text
        Accessible.description: available ? LanguagesText.text("Available") : LanguagesText.text("Not available")
        RowLayout {
            id: line
            x: 16; y: 12
            width: capability.width - 32
            spacing: 12
            Symbol {
                systemName: capability.available ? "checkmark.circle" : "minus"
                color: capability.available ? Theme.accent : Theme.secondaryText
                size: 20
            }
            Text {
                Layout.fillWidth: true
                text: capability.text
                font: Theme.font(Theme.Body)
                color: capability.available ? Theme.text : Theme.secondaryText
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: bar.height
        contentHeight: column.implicitHeight + 48
        clip: true
        ColumnLayout {
            id: column
            x: Math.max(20, (root.width - width) / 2)
            y: 24
            width: Math.min(root.width - 40, 640)
            spacing: 18

            Rectangle {
                implicitWidth: 72
                implicitHeight: 72
                radius: 22
                color: Theme.cautionFill
                Symbol { anchors.centerIn: parent; systemName: "exclamationmark.triangle"; color: Theme.cautionText; size: 34 }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    objectName: "headline"
                    Layout.fillWidth: true
                    text: root.model.headline
                    font: Theme.font(Theme.Title2, Font.Bold)
                    color: Theme.text
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                }
                Text {
                    objectName: "reason"
                    Layout.fillWidth: true
                    text: root.model.reason
                    font: Theme.font(Theme.Subheadline)
                    color: Theme.secondaryText
                    wrapMode: Text.Wrap
                }
            }
            Card {
                objectName: "recheckCard"
                Layout.fillWidth: true
                visible: root.model.recheck !== null
                Loader {
                    width: parent.width
                    active: root.model.recheck !== null
                    sourceComponent: SpeedRecheckRow { recheck: root.model.recheck }
                }
            }
            Card {
                Layout.fillWidth: true
                CapabilityRow { objectName: "capability_0"; text: root.model.readsLine; available: true }
                CardDivider { width: parent.width }
                CapabilityRow { objectName: "capability_1"; text: root.model.recordsLine; available: true }
                CardDivider { width: parent.width }
                CapabilityRow { objectName: "capability_2"; text: root.model.transcribeHereLine; available: false }
            }
            Text {
                objectName: "syncParagraph"
                Layout.fillWidth: true
                text: root.model.syncParagraph
                font: Theme.font(Theme.Subheadline)
                color: Theme.secondaryText
                wrapMode: Text.Wrap
            }
        }
    }

    Rectangle {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: buttons.implicitHeight + 24
        color: Theme.background
        ColumnLayout {
            id: buttons
            x: Math.max(20, (root.width - width) / 2)
            y: 12
            width: Math.min(root.width - 40, 640)
            spacing: 4
            PrimaryButton {
                objectName: "continue"
                Layout.fillWidth: true
                text: root.model.continueTitle
                onClicked: root.model.continueOn()
            }
            AbstractButton {
                objectName: "whichDevices"
                Layout.fillWidth: true
                implicitHeight: 44
                contentItem: Text {
                    text: LanguagesText.text("Which devices can transcribe?")
                    font: Theme.font(Theme.Body, Font.DemiBold)
                    color: Theme.accent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: root.model.showWhichDevices()
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// The large symbol in its three activities and parts arriving in order, on
// the soft backdrop.
Rectangle {
    id: root
    color: Theme.background

    SoftBackdrop { anchors.fill: parent }

    ColumnLayout {
        x: 24
        y: 24
        width: root.width - 48
        spacing: 16

        SectionLabel { Layout.fillWidth: true; text: TolvaUIStrings.text("Large symbol") }
        Row {
            spacing: 32
            Repeater {
                model: [
                    { activity: Motion.None, symbol: "waveform", caption: TolvaUIStrings.text("Waiting") },
                    { activity: Motion.Working, symbol: "waveform", caption: TolvaUIStrings.text("Working") },
                    { activity: Motion.Achieved, symbol: "checkmark", caption: TolvaUIStrings.text("Done") }
                ]
                delegate: Column {
                    required property var modelData
                    required property int index
                    spacing: 8
                    HeroSymbol {
                        objectName: "hero-" + index
                        systemName: modelData.symbol
                        activity: modelData.activity
                        size: 96
                    }
                    Text {
                        width: 96
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.caption
                        font: Theme.font(Theme.Footnote)
                        color: Theme.secondaryText
                        textFormat: Text.PlainText
                    }
                }
            }
        }

        SectionLabel { Layout.fillWidth: true; text: TolvaUIStrings.text("Arrival") }
        Repeater {
            model: [TolvaUIStrings.text("Arrives first"), TolvaUIStrings.text("Arrives second"), TolvaUIStrings.text("Arrives third")]
            delegate: Arriving {
                required property int index
                required property string modelData
                objectName: "arriving-" + index
                Layout.fillWidth: true
                implicitHeight: 54
                order: index + 1
                distance: 14
                Card {
                    width: parent.width
                    ValueRow { width: parent.width; title: modelData }
                }
            }
        }
    }
}

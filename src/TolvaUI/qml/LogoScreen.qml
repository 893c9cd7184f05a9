import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// The mark drawn whole and at four stages of being drawn in.
Rectangle {
    id: root
    color: Theme.background

    RowLayout {
        anchors.fill: parent
        anchors.margins: 32
        spacing: 40

        TolvaMark {
            objectName: "mark"
            Layout.fillHeight: true
            Layout.preferredWidth: height * 388 / 672
            first: Theme.accent
            second: Theme.markAmber
            drawn: 1
        }
        GridLayout {
            Layout.alignment: Qt.AlignTop
            columns: 4
            rowSpacing: 8
            columnSpacing: 24
            Repeater {
                model: [0, 0.25, 0.5, 1]
                delegate: ColumnLayout {
                    required property real modelData
                    spacing: 8
                    TolvaMark {
                        objectName: "mark-" + Math.round(modelData * 100)
                        Layout.preferredWidth: 97
                        Layout.preferredHeight: 168
                        first: Theme.accent
                        second: Theme.markAmber
                        drawn: modelData
                    }
                    Text {
                        text: TolvaUIStrings.number("Drawn %lld%", Math.round(modelData * 100))
                        font: Theme.font(Theme.Footnote)
                        color: Theme.secondaryText
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// Every colour of the light palette and of the night palette, named.
Rectangle {
    id: root
    required property PaletteSample sample
    color: Theme.background

    component Swatch: Column {
        required property var modelData
        property color nameColor: Theme.text
        property color edge: Theme.hairline
        spacing: 4
        width: 112
        Rectangle {
            width: 112
            height: 44
            radius: 10
            color: modelData.color
            border.width: 1
            border.color: parent.edge
        }
        Text {
            width: 112
            text: modelData.name
            font: Theme.font(Theme.Caption)
            color: parent.nameColor
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }

    ColumnLayout {
        x: 24
        y: 24
        width: root.width - 48
        spacing: 12

        SectionLabel { Layout.fillWidth: true; text: TolvaUIStrings.text("Light palette") }
        Flow {
            objectName: "lightSwatches"
            Layout.fillWidth: true
            spacing: 10
            Repeater {
                model: root.sample.light
                delegate: Swatch {}
            }
        }
        Rectangle {
            objectName: "nightPanel"
            Layout.fillWidth: true
            Layout.topMargin: 12
            implicitHeight: nightColumn.implicitHeight + 40
            radius: Theme.cardCornerRadius
            color: Theme.night.background
            ColumnLayout {
                id: nightColumn
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 12
                Text {
                    text: TolvaUIStrings.text("Night palette")
                    font: Theme.font(Theme.Footnote, Font.Medium)
                    color: Theme.night.secondaryText
                    textFormat: Text.PlainText
                }
                Flow {
                    objectName: "nightSwatches"
                    Layout.fillWidth: true
                    spacing: 10
                    Repeater {
                        model: root.sample.night
                        delegate: Swatch { nameColor: Theme.night.text; edge: Theme.night.hairline }
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.LibraryUI

// One file of the batch: its name and note, its type, speakers and language
// pickers (none for an unsupported file) and its length.
RowLayout {
    id: line
    required property BatchImportModel model
    required property var row
    required property int index
    readonly property string prefix: "batch-row-" + index
    spacing: 12

    ColumnLayout {
        Layout.fillWidth: true
        Layout.minimumWidth: 180
        spacing: 2
        Text {
            objectName: line.prefix + "-name"
            Layout.fillWidth: true
            text: line.row.fileName
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font: Theme.font(Theme.Subheadline, Font.Medium)
            color: line.row.supported ? Theme.text : Theme.secondaryText
        }
        Text {
            objectName: line.prefix + "-note"
            Layout.fillWidth: true
            visible: text.length > 0
            text: line.row.note
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.font(Theme.Caption)
            color: line.row.supported ? Theme.secondaryText : Theme.danger
        }
    }
    BatchPicker {
        objectName: line.prefix + "-type"
        visible: line.row.supported
        Layout.preferredWidth: 150
        Accessible.name: line.model.text("Type")
        titles: line.row.modeTitles
        chosenIndex: line.row.modeIndex
        onChosen: (i) => line.model.chooseRowMode(line.index, i)
    }
    Item {
        visible: line.row.supported
        Layout.preferredWidth: 130
        implicitHeight: speakers.implicitHeight
        BatchPicker {
            id: speakers
            objectName: line.prefix + "-speakers"
            visible: line.row.asksSpeakers
            width: parent.width
            Accessible.name: line.model.text("Speakers")
            titles: line.row.speakerTitles
            chosenIndex: line.row.speakerIndex
            onChosen: (i) => line.model.chooseRowSpeakers(line.index, i)
        }
        Text {
            objectName: line.prefix + "-fixedSpeakers"
            visible: !line.row.asksSpeakers
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            text: line.row.fixedSpeakers
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.font(Theme.Subheadline)
            color: Theme.secondaryText
        }
    }
    BatchPicker {
        objectName: line.prefix + "-language"
        visible: line.row.supported
        Layout.preferredWidth: 140
        Accessible.name: line.model.text("Language")
        titles: line.row.languageNames
        chosenIndex: line.row.languageIndex
        onChosen: (i) => line.model.chooseRowLanguage(line.index, i)
    }
    // An unsupported file's empty cell across Type, Speakers and Language.
    Item {
        visible: !line.row.supported
        Layout.preferredWidth: 150 + 130 + 140 + 24
    }
    Text {
        objectName: line.prefix + "-length"
        Layout.preferredWidth: 80
        horizontalAlignment: Text.AlignRight
        text: line.row.length
        textFormat: Text.PlainText
        font: Theme.font(Theme.Subheadline)
        color: Theme.secondaryText
    }
}

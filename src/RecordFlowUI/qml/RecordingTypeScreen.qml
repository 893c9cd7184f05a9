import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// "New recording": one card per mode, the language row, import instead.
FlowScaffold {
    id: root
    required property RecordingTypeModel model

    Item { width: 1; height: 8 }
    FlowTitle { text: "New recording" }
    Item { width: 1; height: 4 }
    Text {
        width: parent.width
        text: root.model.subtitle
        font: Theme.font(Theme.Subheadline)
        color: Theme.secondaryText
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    Item { width: 1; height: 14 }
    Column {
        objectName: "recording-types"
        width: parent.width
        spacing: 12
        enabled: !root.model.isDisabled
        opacity: root.model.isDisabled ? 0.45 : 1
        Repeater {
            model: root.model.cards
            delegate: TypeCard {
                required property var modelData
                required property int index
                objectName: "type-" + modelData.name
                width: parent.width
                systemImage: modelData.systemImage
                isPersonal: modelData.isPersonal
                title: modelData.title
                detail: modelData.detail
                facts: modelData.facts
                onClicked: root.model.choose(index)
            }
        }
    }
    Item { width: 1; height: 16 }
    CardButton {
        objectName: "recording-language"
        width: parent.width
        implicitHeight: 56
        onClicked: root.model.chooseLanguage()
        background: CardSurface { cornerRadius: 20 }
        contentItem: Item {
            Text {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.languageTitle
                font: Theme.font(Theme.Body)
                color: Theme.text
                textFormat: Text.PlainText
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.language
                font: Theme.font(Theme.Body, Font.DemiBold)
                color: Theme.accent
                textFormat: Text.PlainText
            }
        }
    }
    Item { width: 1; height: 8 }
    Text {
        width: parent.width
        visible: root.model.languageFootnote.length > 0
        text: root.model.languageFootnote
        font: Theme.font(Theme.Footnote)
        color: Theme.secondaryText
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

    bar: FlowBottomBar {
        SecondaryButton {
            objectName: "recording-import"
            width: Math.min(parent.width, 640)
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.model.importTitle
            onClicked: root.model.importRecording()
        }
    }
}

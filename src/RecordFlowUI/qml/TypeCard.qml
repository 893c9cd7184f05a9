import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// One mode on the "New recording" screen: icon tile, title, detail, facts.
CardButton {
    id: card
    property string systemImage
    property bool isPersonal
    property string title
    property string detail
    property string facts
    implicitHeight: texts.implicitHeight + 28
    Accessible.name: title
    background: CardSurface { cornerRadius: 20 }

    contentItem: Item {
        Rectangle {
            objectName: "typeTile"
            x: 16
            width: 44
            height: 44
            anchors.verticalCenter: parent.verticalCenter
            radius: card.isPersonal ? 22 : 12
            color: card.isPersonal ? Theme.accentFill : Theme.fill
            Symbol {
                anchors.centerIn: parent
                systemName: card.systemImage
                color: card.isPersonal ? Theme.accent : Theme.text
            }
        }
        Column {
            id: texts
            x: 74
            width: parent.width - 74 - 36
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text { width: parent.width; text: card.title; font: Theme.font(Theme.Headline); color: Theme.text; wrapMode: Text.Wrap; textFormat: Text.PlainText }
            Text { width: parent.width; text: card.detail; font: Theme.font(Theme.Subheadline); color: Theme.text; wrapMode: Text.Wrap; textFormat: Text.PlainText }
            Text { width: parent.width; visible: card.facts.length > 0; text: card.facts; font: Theme.font(Theme.Footnote); color: Theme.secondaryText; wrapMode: Text.Wrap; textFormat: Text.PlainText }
        }
        RowChevron {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}

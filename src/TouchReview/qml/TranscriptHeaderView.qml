import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.TouchReview

// What the recording is, how long, draft or approved, and speakers still
// without a name.
Rectangle {
    id: root
    required property TranscriptScreenModel model
    color: Theme.background
    implicitHeight: column.implicitHeight + 14

    Column {
        id: column
        x: 20
        y: 2
        width: root.width - 40
        Text {
            objectName: "transcript-title"
            width: parent.width
            text: root.model.header.title
            wrapMode: Text.Wrap
            font: Theme.font(Theme.Title2, Font.Bold)
            color: Theme.text
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
        }
        Text {
            objectName: "transcript-subtitle"
            width: parent.width
            text: root.model.header.subtitle
            wrapMode: Text.Wrap
            font: Theme.font(Theme.Subheadline)
            color: Theme.secondaryText
            textFormat: Text.PlainText
        }
        Item { width: 1; height: 10; visible: banner.visible }
        AbstractButton {
            id: banner
            objectName: "name-speakers"
            visible: root.model.header.namingBanner.length > 0
            width: parent.width
            implicitHeight: Math.max(48, bannerText.implicitHeight + 16)
            onClicked: root.model.nameSpeakers()
            background: Rectangle { radius: 12; color: Theme.cautionFill }
            contentItem: Item {
                Text {
                    id: bannerText
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 28 - call.width - 8
                    text: root.model.header.namingBanner
                    wrapMode: Text.Wrap
                    font: Theme.font(Theme.Subheadline)
                    color: Theme.text
                    textFormat: Text.PlainText
                }
                Text {
                    id: call
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.text("Name speakers") + "  ›"
                    font: Theme.font(Theme.Subheadline, Font.Bold)
                    color: Theme.cautionText
                    textFormat: Text.PlainText
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Window
import Tolva.TolvaUI

// The main window. Until the library is connected it shows only an honest
// empty state under the product mark.
Window {
    id: window

    required property string emptyLibraryTitle
    required property string emptyLibraryDetail

    objectName: "main"
    width: 1180
    height: 760
    minimumWidth: 880
    minimumHeight: 560
    color: Theme.background

    Column {
        objectName: "empty-library"
        anchors.centerIn: parent
        width: ControlLooks.readableContentWidth(parent.width - 96, Theme.readableWidth)
        spacing: 10

        TolvaMark {
            objectName: "mark"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 44
            height: width * 672 / 388
            first: Theme.accent
            second: Theme.markAmber
        }

        Item { width: 1; height: 6 }

        Text {
            objectName: "empty-library-title"
            width: parent.width
            text: window.emptyLibraryTitle
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.font(Theme.Title2, Font.DemiBold)
            color: Theme.text
        }

        Text {
            objectName: "empty-library-detail"
            width: parent.width
            text: window.emptyLibraryDetail
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.font(Theme.Body)
            color: Theme.secondaryText
        }
    }
}

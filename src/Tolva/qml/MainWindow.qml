import QtQuick
import QtQuick.Window

// The main window. Until the library is connected it shows only an honest
// empty state.
Window {
    id: window

    required property string emptyLibraryTitle
    required property string emptyLibraryDetail

    objectName: "main"
    width: 1180
    height: 760
    minimumWidth: 880
    minimumHeight: 560
    color: "#f4f5f7"

    Column {
        objectName: "empty-library"
        anchors.centerIn: parent
        width: Math.min(parent.width - 96, 480)
        spacing: 8

        Text {
            objectName: "empty-library-title"
            width: parent.width
            text: window.emptyLibraryTitle
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 22
            font.weight: Font.DemiBold
            color: "#171c26"
        }

        Text {
            objectName: "empty-library-detail"
            width: parent.width
            text: window.emptyLibraryDetail
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 15
            color: "#545b69"
        }
    }
}

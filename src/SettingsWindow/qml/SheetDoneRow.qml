import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// "Done" at the end of a sheet; Return presses it too.
RowLayout {
    id: root
    property string buttonName: "done"
    signal done()
    Item { Layout.fillWidth: true }
    SecondaryButton {
        objectName: root.buttonName
        text: TolvaUIStrings.text("Done")
        focus: true
        Keys.onReturnPressed: root.done()
        Keys.onEnterPressed: root.done()
        onClicked: root.done()
    }
}

import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// One device sharing the library: its name (this device marked), and what it
// does with recordings.
Item {
    id: root
    // id, name, isThisDevice, thisDevice, tier, tierIsCaution
    required property var device
    objectName: "syncDevice_" + device.id
    implicitHeight: column.implicitHeight + 20
    Accessible.role: Accessible.StaticText
    Accessible.name: nameLine.text + ", " + tierLine.text

    ColumnLayout {
        id: column
        x: 16
        y: 10
        width: root.width - 32
        spacing: 2
        // Two plain texts: the device's name is user data and is never styled.
        Flow {
            Layout.fillWidth: true
            Text {
                id: nameLine
                objectName: "syncDeviceName"
                text: root.device.name
                textFormat: Text.PlainText
                font: Theme.font(Theme.Body)
                color: Theme.text
            }
            Text {
                objectName: "syncDeviceThisDevice"
                visible: root.device.isThisDevice
                text: " · " + root.device.thisDevice
                textFormat: Text.PlainText
                font: Theme.font(Theme.Body)
                color: Theme.secondaryText
            }
        }
        Text {
            id: tierLine
            objectName: "syncDeviceTier"
            Layout.fillWidth: true
            text: root.device.tier
            font: Theme.font(Theme.Footnote)
            color: root.device.tierIsCaution ? Theme.cautionText : Theme.secondaryText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
}

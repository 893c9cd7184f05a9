import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SetupUI
import Tolva.SettingsUI

// What the application does, where the recordings stay, and how long setup takes.
ColumnLayout {
    id: root
    required property SetupModel model
    spacing: 18

    Item { implicitHeight: 4 }
    Repeater {
        model: ["text.bubble", "lock.shield", "clock"]
        Arriving {
            required property string modelData
            required property int index
            Layout.fillWidth: true
            order: index + 1
            distance: 14
            WelcomePoint {
                objectName: "welcome-point-" + index
                width: parent.width
                systemImage: modelData
                text: root.model.welcomePoints[index]
            }
        }
    }
}

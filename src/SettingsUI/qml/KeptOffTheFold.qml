import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// The frame of a step whose essential part, `held`, must stay in sight:
// held above the rest in one settings screen, with the bar pinned below.
// On a device folded partway the two-pane layout puts held alone in the
// first pane and the rest with the bar in the second.
Item {
    id: root
    property Component held
    property Component rest
    property Component bar
    readonly property bool isFoldedPartway: Environment.isFoldedPartway

    Component {
        id: oneScreen
        SettingsScreen {
            spacing: 16
            Loader { objectName: "heldPart"; Layout.fillWidth: true; sourceComponent: root.held }
            Loader { objectName: "restPart"; Layout.fillWidth: true; sourceComponent: root.rest }
            bar: Loader { objectName: "barPart"; width: root.width; sourceComponent: root.bar }
        }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.isFoldedPartway ? panes : oneScreen
    }

    Component {
        id: panes
        TwoPane {
            single: oneScreen
            primary: SettingsScreen {
                Loader { Layout.fillWidth: true; Layout.topMargin: 8; sourceComponent: root.held }
            }
            secondary: SettingsScreen {
                Loader { Layout.fillWidth: true; Layout.topMargin: 8; sourceComponent: root.rest }
                bar: Loader { width: root.width; sourceComponent: root.bar }
            }
        }
    }
}

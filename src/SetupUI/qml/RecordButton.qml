import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.SettingsUI

// The round start and stop button of the voice sample; busy and disabled
// while the sample is saved.
AbstractButton {
    id: root
    property bool isRecording: false
    property bool isSaving: false
    property string label
    readonly property color face: root.isRecording ? Theme.danger : Theme.accent
    implicitWidth: 76
    implicitHeight: 76
    enabled: !root.isSaving
    opacity: SettingsKit.dimmedOpacity(enabled)
    Accessible.name: root.label
    background: Item {
        Rectangle { anchors.fill: parent; radius: width / 2; color: root.face; opacity: 0.25 }
        Rectangle { anchors.fill: parent; anchors.margins: 4; radius: width / 2; color: root.face }
    }
    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            systemName: root.isRecording ? "stop.fill" : root.isSaving ? "ellipsis" : "mic.fill"
            color: Theme.surface
            size: 26
        }
    }
}

import QtQuick
import Tolva.TolvaUI
import Tolva.SettingsWindow

// The transcript wait note in the middle of a detail pane, for the gallery.
Rectangle {
    id: root
    required property TranscriptWaitNoteModel model
    property QtObject sample
    color: Theme.background
    TranscriptWaitNote {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 460)
        model: root.model
    }
}

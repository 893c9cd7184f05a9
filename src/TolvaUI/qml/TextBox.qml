import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI

// A box of several lines for typing, drawn in the palette's own colours
// (text, placeholder, selection and ground), so a dark desktop palette never
// shows through.
TextArea {
    id: control
    color: Theme.text
    placeholderTextColor: Theme.outline
    selectionColor: Theme.accent
    selectedTextColor: "white"
    font: Theme.font(Theme.Body)
    wrapMode: TextEdit.Wrap
    leftPadding: 16; rightPadding: 16; topPadding: 14; bottomPadding: 14
    background: Rectangle {
        radius: 16
        color: Theme.surface
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? Theme.accent : Theme.outline
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI

// "Back" with a backward chevron, at the head of a step.
AbstractButton {
    id: control
    objectName: "stepBack"
    implicitHeight: 44
    implicitWidth: row.implicitWidth
    Accessible.name: TolvaUIStrings.text("Back")
    contentItem: RowLayout {
        id: row
        spacing: 4
        Symbol { systemName: "chevron.backward"; color: Theme.accent; size: 15 }
        Text {
            text: TolvaUIStrings.text("Back")
            font: Theme.font(Theme.Body)
            color: Theme.accent
        }
    }
}

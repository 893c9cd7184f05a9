import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// The title of a step.
Text {
    Layout.fillWidth: true
    font: Theme.font(Theme.Title2, Font.Bold)
    color: Theme.text
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    Accessible.role: Accessible.Heading
}

import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// A secondary paragraph of a step.
Text {
    Layout.fillWidth: true
    font: Theme.font(Theme.Subheadline)
    color: Theme.secondaryText
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
}

import QtQuick
import Tolva.TolvaUI

// Running text of a settings screen; secondary paragraphs are drawn softer.
Text {
    property bool isSecondary: false
    font: Theme.font(Theme.Subheadline)
    color: isSecondary ? Theme.secondaryText : Theme.text
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}

import QtQuick
import Tolva.TolvaUI

// A footnote under a section, in the secondary colour.
Text {
    font: Theme.font(Theme.Footnote)
    color: Theme.secondaryText
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}

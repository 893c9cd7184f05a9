import QtQuick
import Tolva.TolvaUI

// A heading above a card: medium footnote text in the secondary colour.
Text {
    font: Theme.font(Theme.Footnote, Font.Medium)
    color: Theme.secondaryText
    horizontalAlignment: Text.AlignLeft
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    Accessible.role: Accessible.Heading
    Accessible.name: text
}

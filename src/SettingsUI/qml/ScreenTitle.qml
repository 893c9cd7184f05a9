import QtQuick
import Tolva.TolvaUI

// A screen's title: bold, in the text colour, a heading for assistive tools.
Text {
    font: Theme.font(Theme.Title2, Font.Bold)
    color: Theme.text
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    Accessible.role: Accessible.Heading
    Accessible.name: text
}

import QtQuick
import Tolva.TolvaUI

// Every colour of the two palettes, named.
Rectangle {
    id: root
    color: Theme.background
    Text { text: TolvaUIStrings.text("Palette"); color: Theme.text; font: Theme.font(Theme.Title2, Font.Bold); x: 20; y: 20 }
}

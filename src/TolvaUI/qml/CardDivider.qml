import QtQuick
import Tolva.TolvaUI

// A hairline between the rows of a card.
Rectangle {
    implicitHeight: 1
    height: 1
    color: Theme.hairline
}

import QtQuick
import Tolva.TolvaUI

// The forward chevron at the end of a row that opens something.
Symbol {
    systemName: "chevron.forward"
    color: Theme.secondaryText
    size: 13
    weight: 2.2
}

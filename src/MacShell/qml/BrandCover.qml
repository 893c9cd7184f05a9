import QtQuick
import Tolva.TolvaUI

// The product mark on the window's background: while launching, under the
// lock screen, and over the library while the application is away and
// locks at once. One accessibility element named after the product.
Rectangle {
    objectName: "brand-cover"
    color: Theme.background
    Accessible.role: Accessible.StaticText
    Accessible.name: "Tolva"  // the product's name, never translated

    TolvaMark {
        objectName: "brand-mark"
        anchors.centerIn: parent
        height: 72
        width: height * 388 / 672
        first: Theme.accent
        second: Theme.markAmber
        Accessible.ignored: true
    }
}

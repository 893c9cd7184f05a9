import QtQuick
import Tolva.TolvaUI

Rectangle {
    color: Theme.background
    property var sample
    Card { x: 20; y: 20; width: 300; height: 100 }
    PrimaryButton { objectName: "primary"; x: 20; y: 150; width: 300; text: TolvaUIStrings.text("Continue") }
}

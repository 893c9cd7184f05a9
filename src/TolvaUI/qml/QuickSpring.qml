import QtQuick
import Tolva.TolvaUI

// The quick spring, for `Behavior on x { QuickSpring { still: ... } }`;
// stilled, the change shows at once.
NumberAnimation {
    property bool still: false
    duration: Motion.changeDuration(Motion.quickDuration, still)
    easing: Motion.quickEasing
}

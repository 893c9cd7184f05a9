import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A button of the transcript's header: as wide as its label, and never
// narrower in a row that runs short of room, so its label is never cut.
Button {
    horizontalPadding: 12
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    Layout.minimumWidth: implicitWidth
}

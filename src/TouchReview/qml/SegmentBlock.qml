import QtQuick
import Tolva.TolvaUI
import Tolva.TouchReview

// One segment's text as a button: a tap plays from the word under the
// finger, a touch and hold opens its correction. The laid-out glyphs go to
// the model whenever the text is laid out again, so the word is found from
// what is drawn.
Item {
    id: root
    required property TranscriptScreenModel screen
    required property var segment
    property bool isActive: screen.activeSegment === segment.id
    property bool isHeld: false
    objectName: "segment-" + segment.id
    implicitHeight: column.implicitHeight + 6
    opacity: isHeld ? 0.55 : 1
    Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
    Accessible.role: Accessible.Button
    Accessible.name: segment.text
    Accessible.selected: isActive

    // Behind the text only: the editor sits in the column, so its box is
    // placed by hand rather than anchored.
    Rectangle {
        x: column.x + edit.x - 8
        y: column.y + edit.y - 3
        width: edit.width + 16
        height: edit.height + 6
        radius: 10
        color: root.isActive ? Theme.accentFill : "transparent"
        Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutQuad } }
    }

    Column {
        id: column
        y: 3
        width: parent.width
        spacing: 4

        TextEdit {
            id: edit
            objectName: "segment-text-" + root.segment.id
            width: parent.width
            readOnly: true
            activeFocusOnPress: false
            selectByMouse: false
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            font: Theme.font(Theme.Body)
            color: Theme.text
            selectionColor: Theme.accent
            selectedTextColor: "white"
            text: root.segment.text.length === 0 ? "<i>" + root.screen.text("No text") + "</i>" : root.richText()
            onContentHeightChanged: root.measure()
            onWidthChanged: root.measure()
            Component.onCompleted: root.measure()
        }
        ConcernTagList {
            width: parent.width
            visible: root.segment.concerns.length > 0 || root.segment.isChecked
            tags: root.segment.concerns
            isChecked: root.segment.isChecked
            checkedText: root.screen.text("Checked")
        }
    }

    // The spoken word, as the editor's selection.
    function showActiveWord() {
        if (root.isActive && root.screen.activeWordStart >= 0) edit.select(root.screen.activeWordStart, root.screen.activeWordEnd)
        else edit.deselect()
    }
    onIsActiveChanged: showActiveWord()
    Connections {
        target: root.screen
        function onActiveWordChanged() { root.showActiveWord() }
    }

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
    function richText() {
        var html = ""
        for (var i = 0; i < root.segment.runs.length; ++i) {
            var run = root.segment.runs[i]
            if (run.isUncertain && root.segment.marksUncertain)
                html += "<span style=\"background-color:" + Theme.cautionFill + "; text-decoration: underline; text-decoration-color:"
                        + Theme.cautionMark + "\">" + escaped(run.text) + "</span>"
            else
                html += escaped(run.text)
        }
        return "<span style=\"white-space: pre-wrap\">" + html + "</span>"
    }

    // Each character's box and its line's band, in this item's coordinates.
    function measure() {
        if (root.segment.text.length === 0) return
        var glyphs = []
        var count = edit.length
        for (var i = 0; i < count; ++i) {
            var here = edit.positionToRectangle(i)
            var next = edit.positionToRectangle(i + 1)
            var width = next.y === here.y ? Math.abs(next.x - here.x) : Math.max(1, edit.width - here.x)
            var left = next.y === here.y ? Math.min(here.x, next.x) : here.x
            glyphs.push({x: edit.x + left, y: column.y + here.y, width: width, height: here.height,
                         lineY: column.y + here.y, lineHeight: here.height, offset: i})
        }
        root.screen.measure(root.segment.id, glyphs)
    }

    MouseArea {
        anchors.fill: parent
        pressAndHoldInterval: 450
        onPressed: root.isHeld = !root.screen.isReading
        onReleased: root.isHeld = false
        onCanceled: root.isHeld = false
        onClicked: (mouse) => root.screen.tap(root.segment.id, mouse.x, mouse.y)
        onPressAndHold: { root.isHeld = false; root.screen.hold(root.segment.id) }
    }
}

import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// The frame of every settings screen: a column at most 640 wide that scrolls,
// with an optional backdrop and a bar pinned below it. Setting
// `scrollTarget` to an item's objectName brings that item to the top; the
// value it starts with does not scroll. Flat (`rendersFlat`), nothing
// scrolls or moves, and the bar follows the content.
Rectangle {
    id: root
    default property alias content: column.data
    property alias bar: barSlot.data
    property bool showsBackdrop: false
    property bool rendersFlat: false
    property string scrollTarget
    property alias spacing: column.spacing
    readonly property Flickable flickable: flick
    color: Theme.background
    Component.onCompleted: if (rendersFlat) Environment.drawsWithoutMotion = true

    SoftBackdrop { visible: root.showsBackdrop && !root.rendersFlat; width: parent.width }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.bottomMargin: root.rendersFlat ? 0 : barSlot.height
        interactive: !root.rendersFlat
        contentHeight: column.implicitHeight + 24 + (root.rendersFlat ? barSlot.height : 0)
        clip: true
        ColumnLayout {
            id: column
            x: (root.width - width) / 2
            width: Math.min(root.width - 40, 640)
            spacing: 14
        }
        Behavior on contentY { enabled: !root.rendersFlat; NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
    }
    Item {
        id: barSlot
        width: root.width
        height: childrenRect.height
        y: root.rendersFlat ? Math.max(column.implicitHeight + 24, root.height - height) : root.height - height
    }

    onScrollTargetChanged: {
        if (scrollTarget.length === 0 || rendersFlat) return
        const target = find(column, scrollTarget)
        if (!target) return
        const top = target.mapToItem(column, 0, 0).y
        flick.contentY = Math.max(0, Math.min(top, flick.contentHeight - flick.height))
    }
    function find(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name) return child
            const inner = find(child, name)
            if (inner) return inner
        }
        return null
    }
}

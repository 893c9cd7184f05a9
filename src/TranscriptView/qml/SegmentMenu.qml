import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.TranscriptView

// The row menu of a segment, led by "Split Before This Word" when opened on
// a word after the first of an editable row.
Menu {
    id: root
    required property TranscriptViewModel model
    property var row: ({})
    property int position: -1
    readonly property bool editable: !root.model.isReadOnly

    function show(row, position, item, x, y) {
        root.row = row
        root.position = position
        root.popup(item, x, y)
    }

    MenuItem {
        objectName: "menu-split"
        visible: root.position > 0 && root.editable
        height: visible ? implicitHeight : 0
        text: qsTr("Split Before This Word")
        onTriggered: root.model.split(root.row.id, root.row.pieces[root.position].offset)
    }
    MenuItem { objectName: "menu-play"; text: qsTr("Play from here"); onTriggered: root.model.play(root.row.start) }
    MenuItem { objectName: "menu-copy"; text: qsTr("Copy"); onTriggered: root.model.copySegment(root.row.id) }
    MenuItem {
        objectName: "menu-edit"
        visible: root.editable
        height: visible ? implicitHeight : 0
        text: qsTr("Edit")
        onTriggered: root.model.beginEditing(root.row.id)
    }
    Menu {
        title: qsTr("Change speaker")
        enabled: root.editable
        Repeater {
            model: root.model.speakers
            MenuItem {
                required property var modelData
                objectName: "menu-speaker-" + modelData.id
                text: modelData.label
                checkable: true
                checked: modelData.id === root.row.speaker
                onTriggered: root.model.setSpeaker(root.row.id, modelData.id)
            }
        }
    }
    MenuItem {
        objectName: "menu-checked"
        visible: root.editable && root.row.hasConcerns === true
        height: visible ? implicitHeight : 0
        text: root.row.isChecked ? qsTr("Mark as not checked") : qsTr("Mark as checked")
        onTriggered: root.model.setChecked(root.row.id, !root.row.isChecked)
    }
    MenuItem {
        objectName: "menu-join"
        visible: root.editable && root.row.canJoin === true
        height: visible ? implicitHeight : 0
        text: qsTr("Join with the segment before")
        onTriggered: root.model.joinWithPrevious(root.row.id)
    }
}

import QtQuick
import Tolva.TolvaUI
import Tolva.RecordingScreens

// The sheet of a new recording: the permission screen while the model waits
// for a permission, the form otherwise. Escape leaves the set-up; Return
// starts when it can.
Rectangle {
    id: root
    required property RecordingScreenModel model
    readonly property bool asksPermissions: model.phase === "permissions"
    color: Theme.surface
    implicitWidth: 620
    implicitHeight: (asksPermissions ? permissions.implicitHeight : form.implicitHeight) + 48
    focus: true
    Keys.onEscapePressed: root.model.cancel()
    Keys.onReturnPressed: asksPermissions ? root.model.continueRecording() : root.model.start()

    Flickable {
        anchors.fill: parent
        contentHeight: root.implicitHeight
        clip: true
        NewRecordingForm {
            id: form
            visible: !root.asksPermissions
            x: 24; y: 24
            width: Math.min(root.width, 620) - 48
            model: root.model
        }
        PermissionScreen {
            id: permissions
            visible: root.asksPermissions
            x: 28; y: 28
            width: Math.min(root.width, 640) - 56
            model: root.model
        }
    }
}

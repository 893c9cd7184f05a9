import QtQuick
import Tolva.TolvaUI
import Tolva.MacShell

// The main window's content: what the application model's phase and lock
// call for, a cover above it while locked or away, and the notice alerts.
// While locked the library is not built: the brand cover lies beneath the
// lock screen. `library` is the library window, made only while it shows.
Item {
    id: root
    required property RootViewModel model
    property Component library: null

    Loader {
        objectName: "content"
        anchors.fill: parent
        sourceComponent: {
            switch (root.model.content) {
            case "brandCover": return brandCover
            case "launchFailed": return launchFailed
            case "setup": return setupView
            case "library": return root.library
            }
            return null
        }
    }

    Loader {
        objectName: "cover"
        anchors.fill: parent
        active: root.model.cover !== "none"
        opacity: active ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Motion.standardDuration } }
        sourceComponent: root.model.cover === "lock" ? lockView : brandCover
    }

    NoticeAlert {
        anchors.fill: parent
        namePrefix: "notice"
        shown: root.model.hasNotice
        title: root.model.noticeTitle
        message: root.model.noticeMessage
        onDismissed: root.model.dismissNotice()
    }

    Component { id: brandCover; BrandCover {} }
    Component { id: launchFailed; LaunchFailedView {} }
    Component { id: setupView; MacSetupView { setup: root.model.setup } }
    Component { id: lockView; MacLockView { model: root.model.lock } }
}

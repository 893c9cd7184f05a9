import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.SyncUI

// The cloud button over the sync model's status and one sync mark per sample
// recording, for the gallery and the screen tests. Taps are counted.
SettingsScreen {
    id: root
    required property SyncModel model
    required property RecordingMarkList marks
    property int cloudTaps: 0

    ScreenTitle { Layout.fillWidth: true; Layout.topMargin: 24; text: TolvaUIStrings.text("Sync marks") }
    SyncCloudButton {
        objectName: "syncCloudButton"
        look: root.model.cloudButton
        onClicked: root.cloudTaps += 1
    }
    Card {
        Layout.fillWidth: true
        Repeater {
            model: root.marks.marks
            Column {
                required property var modelData
                required property int index
                width: parent ? parent.width : 0
                CardDivider { width: parent.width; visible: index > 0 }
                ValueRow {
                    width: parent.width
                    title: TolvaUIStrings.number("Recording %lld", index + 1)
                    SyncRecordingMarkView { objectName: "syncMark" + index; mark: modelData }
                }
            }
        }
    }
}

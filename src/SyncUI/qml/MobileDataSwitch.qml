import QtQuick
import Tolva.TolvaUI
import Tolva.SettingsUI

// Whether sound may travel over mobile data; the detail follows the switch.
Card {
    id: root
    property bool isOn: false
    signal toggled(bool on)
    SwitchRow {
        switchName: "mobileDataSwitch"
        detailName: "mobileDataDetail"
        title: TolvaUIStrings.text("Send sound over mobile data")
        detail: root.isOn
                ? TolvaUIStrings.text("On: sound also goes over mobile data, but not in Low Data Mode. Transcripts always sync.")
                : TolvaUIStrings.text("Off: sound waits for Wi-Fi. Transcripts always sync.")
        isOn: root.isOn
        onToggled: (on) => root.toggled(on)
    }
}

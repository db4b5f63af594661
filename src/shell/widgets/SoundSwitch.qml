// See SoundSwitch.h.
import QtQuick
import Kit

Switch {
    name: "BtnSound"
    components: ["SoundSwitch"]
    iconOn: "volume_up"
    iconOff: "volume_off"
    height: Theme.controlHeight
}

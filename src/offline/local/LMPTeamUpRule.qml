// See LMPTeamUpRule.h.
import QtQuick
import Kit

Popup {
    components: ["LMPTeamUpRule"]
}

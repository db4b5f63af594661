// See QuitGame.h.
import QtQuick
import "../../shell/widgets"

QuitPanel {
    components: ["QuitGame"]
}

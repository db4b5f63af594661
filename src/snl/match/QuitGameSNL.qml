// See QuitGameSNL.h.
import QtQuick
import "../../shell/widgets"

QuitPanel {
    components: ["IngameTVScreensSNL", "QuitGameSNL"]
    warningName: "OpponentText"
}

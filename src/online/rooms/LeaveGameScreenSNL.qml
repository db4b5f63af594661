// See LeaveGameScreen.h.
import QtQuick

LeaveGameScreen {
    components: ["IngameTVScreensSNL", "LeaveGameScreen"]
}

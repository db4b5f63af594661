// See InGameUi.h.
import QtQuick
import Kit

Screen {
    components: ["InGameUi"]
}

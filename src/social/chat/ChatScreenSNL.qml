// See ChatController.h.
import QtQuick

ChatScreen {
    components: ["IngameTVScreensSNL", "ChatController"]
}

// See GiftScreen.h.
import QtQuick

GiftScreen {
    components: ["IngameTVScreensSNL", "GiftScreen"]
}

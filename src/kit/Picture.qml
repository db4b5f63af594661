// A sprite from assets/art; code reaches it as Image when it has a name. See engine/qt/SpriteItem.h.
import QtQuick
import Kit

SpriteItem {
    widgets: ["Image"]
    width: 96
    height: width
}

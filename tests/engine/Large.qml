// Pictures large enough that a frame need not wait for them.
import QtQuick
import Kit

Node {
    width: 1920
    height: 1080

    Picture { x: 100; y: 100; width: 480; sprite: "menu/online" }
    Picture { x: 700; y: 100; width: 480; sprite: "menu/friends" }
    Picture { x: 1300; y: 100; width: 480; sprite: "brand/logo" }
}

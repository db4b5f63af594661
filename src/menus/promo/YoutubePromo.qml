// See YoutubePromo.h.
import QtQuick
import Kit

Node {
    name: "YoutubePromo"
    components: ["YoutubePromo"]
    width: 200
    height: 150

    Control {
        name: "BtnPromo"
        readonly property var thumbnails: ["menu/classic", "menu/friends", "menu/online"]
        active: false
        components: ["YTElement"]
        anchors.fill: parent

        Slab { color: Theme.quiet }
        Picture { name: "Img"; x: 10; y: 8; width: 180; height: 72; radius: 16 }
        Label { name: "TxtTitle"; x: 6; y: 80; width: 188; height: 62; size: Theme.textSmall; wrap: true }
        Icon { name: "ImgLink"; x: 158; y: 12; size: 30; glyph: "open_in_new" }
        Node {
            name: "TxtAd"

            Box { x: -8; y: -10; width: mark.width + 20; height: 36; radius: 12; color: Theme.gold }
            Label { id: mark; term: "Promo_Ad"; x: 2; y: -10; size: Theme.textSmall; header: true; color: Theme.ink }
        }
    }
}

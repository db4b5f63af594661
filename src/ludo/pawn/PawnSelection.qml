// See PawnSelection.h.
import QtQuick
import Kit

Panel {
    components: ["PawnSelection"]
    width: 280
    height: 140

    Layer {
        name: "Image"

        Icon { name: "imgDownArrow"; x: 100; y: 112; size: 80; glyph: "arrow_drop_down"; color: Theme.panelRim }
    }
    IconButton { name: "btn1"; x: 26; y: 20; icon: "layers" }
    IconButton { name: "btn2"; x: 158; y: 20; icon: "looks_one" }
}

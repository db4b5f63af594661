// See MainMenuSNL.h.
import QtQuick
import Kit
import "../../menus/main"

MainMenuLayout {
    isLudo: false
    components: ["MainMenuSNL", "SNL::MainMenuScreenHandler"]

    Picture { x: 1156; y: 86; width: 96; sprite: "menu/snakes" }
    Label { term: "Snakes_Ladders"; x: 1256; y: 80; width: 210; height: 108; wrap: true; size: 34; header: true; raised: true; color: Theme.gold }
}

// See MainMenuScreen.h.
import QtQuick
import Kit

MainMenuLayout {
    components: ["MainMenuScreen", "MainMenuButtonHandler", "MainMenuScreenHandler"]
}

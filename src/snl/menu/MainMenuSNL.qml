// See MainMenuSNL.h.
import QtQuick
import Kit

Screen {
    components: ["MainMenuSNL"]
}
